/*
 * Finds the display on the local network over UDP. A QueryMacReply, from a datagram or from serial
 * bytes, gives the display's MAC, and storeMac turns it into the FindHost frame. startBroadcast
 * then runs broadcastLoop on its own task, which sends that frame each interval to every up
 * adapter's /24 broadcast address and to the configured address. A FindHostReply yields the
 * address and port handed to the callback. MAC text, frame and discovery time are shared across
 * threads under separate mutexes.
 */
#include "AssistantHostFinder.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/system/system_error.hpp>

#include <QDebug>
#include <QStringList>
#include <exception>

#include "BigEndian.h"
#include "CommandCell.h"
#include "Logging.h"
#include "PUBComClass.h"
#include "SettingMac.h"

using boost::asio::ip::udp;

AssistantHostFinder* g_hostFinderNew = nullptr;

namespace {
// This frame is held in _macFrame from construction until storeMac replaces it with a FindHost
// frame built around the learned MAC.
QByteArray findHostTemplate()
{
    const unsigned char bytes[] = {0x7F, 0x0F, 0x99, 0xA2, 0xB3, 0xC4, 0x02, 0xFF, 0xA3, 0xA0,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xCF};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}
} // namespace

AssistantHostFinder::AssistantHostFinder(int localPort, const QString& macText, const QString& broadcastIp,
                                         int broadcastPort, HostFoundCallback hostFoundCallback)
    : AssistantHostFinder(localPort, macText, broadcastIp, broadcastPort, std::move(hostFoundCallback), Options())
{
}

// The first argument is ignored and the bound port comes from options.udpPort; the base is built
// before _options moves from options.
AssistantHostFinder::AssistantHostFinder(int, const QString& macText, const QString& broadcastIp, int broadcastPort,
                                         HostFoundCallback hostFoundCallback, Options options)
    : BasicUdpServer(options.udpPort, options.timings.bindRetryInterval, options.bindAtStart)
    , _macFrame(findHostTemplate())
    , _broadcastIp(broadcastIp.toStdString())
    , _broadcastPort(broadcastPort)
    , _hostFoundCallback(std::move(hostFoundCallback))
    , _options(std::move(options))
    , _macaddr(macText)
{
}

AssistantHostFinder::~AssistantHostFinder()
{
    shutdown();
}

void AssistantHostFinder::shutdown()
{
    stopBroadcast();
    shutdownReceiving();
}

QString AssistantHostFinder::macText() const
{
    std::lock_guard lock(_macLock);
    return _macaddr;
}

void AssistantHostFinder::setFoundHost(bool found)
{
    _foundHost = found;
    if (found)
        emit g_pubCom.signal_displayMacKnown(macText());
}

QDateTime AssistantHostFinder::discoverySince() const
{
    std::lock_guard lock(_sinceLock);
    return _discoverySince;
}

QByteArray AssistantHostFinder::macFrame() const
{
    std::lock_guard lock(_frameLock);
    return _macFrame;
}

void AssistantHostFinder::onRead(const udp::endpoint&, const char* data, std::size_t size)
{
    // A fresh reader for each datagram keeps a frame cut short in one datagram from joining bytes
    // of the next.
    CommandReader reader; // this datagram only
    reader.putBytes(data, size);
    while (auto cell = reader.takeCell()) {
        if (cell->code() == QueryMacReply) {
            if (storeMac(cell->data()) == 0) {
                setFoundHost(true);
                qDebug() << "Found mac :" << macText();
            }
        } else if (cell->code() == FindHostReply) {
            // Host replies are used only while awaitingReply reports a discovery waiting for one.
            if (!awaitingReply()) {
                qDebug() << "FindHostReply ignored: no discovery waiting for one";
                continue;
            }
            if (storeHost(cell->data()) != 0) {
                logPrintf("AssistantHostFinder::onRead", 6, "FindHostReply with an unusable address or port ignored");
                continue;
            }
            // These values are copied before the callback runs. A std::exception it throws is
            // logged, and the remaining cells of the datagram are still read.
            const std::string ip = _foundHostip;
            const int port = _hostPort;
            qDebug() << "_foundHostip:" << QString::fromStdString(ip);
            try {
                if (_hostFoundCallback)
                    _hostFoundCallback(ip, port);
            } catch (const std::exception& error) {
                qDebug() << "Host found handling failed:" << error.what();
            }
        }
    }
}

// Needs exactly 10 bytes. The first six become decimal MAC text, so bytes 10,0,27,1,2,255 give
// "10:0:27:1:2:255", and they also form the FindHost frame's data. _storeLock keeps text, frame
// and saved setting from one reply.
int AssistantHostFinder::storeMac(const QByteArray& data)
{
    if (data.size() != 10)
        return -1;
    std::lock_guard store(_storeLock);
    QStringList parts;
    for (int i = 0; i < 6; ++i)
        parts << QString::number(static_cast<unsigned char>(data[i]));
    const QString mac = parts.join(':');
    {
        std::lock_guard lock(_macLock);
        _macaddr = mac;
    }
    CommandCell findHost(FindHost);
    findHost.setData(data.left(6));
    {
        std::lock_guard lock(_frameLock);
        _macFrame = findHost.fullCmd();
    }
    qDebug() << "write _macaddr=" << mac;
    SettingMac::instance().setMac(mac);
    // Every well-sized reply is accepted: what the display puts in the last four bytes is not known.
    return 0;
}

int AssistantHostFinder::storeHost(const QByteArray& data)
{
    if (data.size() != 8)
        return -1;
    const auto* b = reinterpret_cast<const unsigned char*>(data.constData());
    const int port = static_cast<std::int32_t>(fromBigEndian32(data.constData() + 4));
    if (port < 1 || port > 65535)
        return -1;
    const boost::asio::ip::address_v4 address(boost::asio::ip::address_v4::bytes_type{b[0], b[1], b[2], b[3]});
    if (address.is_unspecified() || address.is_multicast() || address == boost::asio::ip::address_v4::broadcast())
        return -1;
    _foundHostip = std::to_string(b[0]) + '.' + std::to_string(b[1]) + '.' + std::to_string(b[2]) + '.' +
                   std::to_string(b[3]);
    _hostPort = port;
    return 0;
}

// Receiving starts on every call. A new task starts only when none exists or the last one has
// finished, and that finished task's result is collected first, so a call made during a running
// discovery changes nothing else.
void AssistantHostFinder::startBroadcast()
{
    qDebug() << "_foundHost:" << int(_foundHost.load());
    startReceiving();
    qDebug() << "(V60E4) startBroadcast() start";
    {
        std::lock_guard lock(_broadcastTaskLock);
        if (!_broadcastTask.valid() || _broadcastTask.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            if (_broadcastTask.valid())
                _broadcastTask.get();
            // Set before the task starts, so broadcastLoop finds _broadcasting true on its first
            // check.
            _broadcasting = true;
            _findHostSent = false;
            _broadcastTask = std::async(std::launch::async, [this] { broadcastLoop(); });
            // Told under the task lock, so a stop and the next start reach the hub in their order.
            const QDateTime since = QDateTime::currentDateTime();
            {
                std::lock_guard sinceLock(_sinceLock);
                _discoverySince = since;
            }
            emit g_pubCom.signal_discoveryChanged(true, since);
        }
    }
    qDebug() << "(V60E4) startBroadcast() end";
}

void AssistantHostFinder::stopBroadcast()
{
    qDebug() << "(V60E4) stopBroadcast";
    bool wasLooking = false;
    {
        // The flag is cleared under _sleepLock, so a pause that just tested it is already waiting
        // when notify_all runs. The exchange makes the stop signal go out once, and only if
        // discovery was running.
        std::lock_guard lock(_sleepLock);
        wasLooking = _broadcasting.exchange(false);
    }
    _sleepWake.notify_all();
    std::lock_guard lock(_broadcastTaskLock);
    if (_broadcastTask.valid()) {
        try {
            _broadcastTask.get();
        } catch (...) {
        }
    }
    if (wasLooking) {
        {
            std::lock_guard sinceLock(_sinceLock);
            _discoverySince = QDateTime();
        }
        emit g_pubCom.signal_discoveryChanged(false, QDateTime());
    }
}

// Returns true when the whole period passed with broadcasting still on, and false as soon as
// stopBroadcast clears it.
bool AssistantHostFinder::pause(std::chrono::milliseconds period)
{
    std::unique_lock lock(_sleepLock);
    return !_sleepWake.wait_for(lock, period, [this] { return !_broadcasting.load(); });
}

void AssistantHostFinder::broadcastLoop()
{
    while (_broadcasting) {
        qDebug() << "error here 1";
        if (!_foundHost) {
            qDebug() << "error here 2";
            pause(_options.timings.macPollInterval);
            continue;
        }
        if (!holdUntilNextPass())
            continue;
        qDebug() << "error here 3";
        try {
            broadcastPass();
        } catch (const std::exception& error) {
            qDebug() << "(V60E4) Broadcast exception :" << (*error.what() ? error.what() : "Unknown exception");
        } catch (...) {
            qDebug() << "(V60E4) Broadcast exception :" << "Unknown exception";
        }
        if (pause(_options.timings.broadcastInterval))
            qDebug() << "(V60E4) startBroadcast wait 5s";
    }
}

// Before the first pass, it lets the loop send at once. Otherwise, with a 5000 ms interval and the
// last pass 3200 ms ago, it sleeps 1801 ms, the extra millisecond covering duration_cast
// truncation. It then returns false, so the loop rechecks both flags.
bool AssistantHostFinder::holdUntilNextPass()
{
    if (!_passDone)
        return true;
    const auto due = _lastPass + _options.timings.broadcastInterval;
    const auto now = std::chrono::steady_clock::now();
    if (now >= due)
        return true;
    pause(std::chrono::duration_cast<std::chrono::milliseconds>(due - now) + std::chrono::milliseconds(1));
    return false; // look at the flags again before sending
}

void AssistantHostFinder::handleSerialBytes(const QByteArray& bytes)
{
    // One reader is kept across calls, under a lock, because a serial frame can arrive split over
    // several calls. Only MAC replies are acted on.
    std::lock_guard lock(_serialReaderLock);
    _serialReader.putBytes(bytes.constData(), std::size_t(bytes.size()));
    while (auto cell = _serialReader.takeCell()) {
        if (cell->code() == QueryMacReply && storeMac(cell->data()) == 0) {
            setFoundHost(true);
            qDebug() << "(V60E4) Found mac :" << macText();
        }
    }
}

namespace {
// The last octet becomes 255, whatever the mask: the display sits on a /24.
std::string subnetBroadcast(const std::string& address)
{
    return address.substr(0, address.rfind('.')) + ".255";
}
} // namespace

std::vector<std::string> AssistantHostFinder::broadcastTargets() const
{
    // These are the same targets, in the same order, that broadcastPass sends to: adapters last to
    // first, then the configured address.
    std::vector<std::string> targets;
    if (_options.broadcastSubnets) {
        const auto ips = collectLocalIps();
        for (auto it = ips.rbegin(); it != ips.rend(); ++it)
            targets.push_back(subnetBroadcast(*it));
    }
    targets.push_back(_broadcastIp);
    return targets;
}

void AssistantHostFinder::broadcastPass()
{
    // The pass time is recorded even when the port is not bound, so the next try waits a full
    // interval.
    _passDone = true;
    _lastPass = std::chrono::steady_clock::now();
    if (!isBound()) {
        qDebug() << "(V60E4) no broadcast: the discovery port is not bound yet";
        return;
    }
    m_strListIp.clear();
    if (_options.broadcastSubnets)
        m_strListIp = collectLocalIps();
    qDebug() << "(V60E4) m_strListIp.size:" << m_strListIp.size();
    if (!m_strListIp.empty()) {
        qDebug() << "error here 4";
        for (auto it = m_strListIp.rbegin(); it != m_strListIp.rend(); ++it) {
            const std::string address = subnetBroadcast(*it);
            qDebug() << "(V60E4) Start send mac broadcast(auto):" << "ip:" << QString::fromStdString(address)
                     << "port:" << _broadcastPort;
            // A failed send throws out of the pass, leaving the remaining targets for the next
            // pass.
            sendFrame(address);
        }
    }
    qDebug() << "error here 5";
    qDebug() << "(V60E4) Start send status broadcast(default):" << "ip:" << QString::fromStdString(_broadcastIp)
             << "port:" << _broadcastPort;
    sendFrame(_broadcastIp);
}

void AssistantHostFinder::sendFrame(const std::string& address)
{
    const QByteArray frame = macFrame();
    // make_address_v4 throws on malformed text, and the loop catches that like a send failure.
    const udp::endpoint target(boost::asio::ip::make_address_v4(address), static_cast<unsigned short>(_broadcastPort));
    boost::system::error_code ec;
    // Set first: on loopback the reply can be handled before the send returns.
    _findHostSent = true;
    if (!sendTo(target, frame.constData(), std::size_t(frame.size()), ec))
        throw boost::system::system_error(ec, "send_to");
}

std::vector<std::string> AssistantHostFinder::collectLocalIps() const
{
    std::vector<std::string> result;
    auto startsWell = [](const std::string& text) { return !text.empty() && text.front() != '0'; };
    for (const auto& adapter : platform::netAdapters(_options.adapters)) {
        if (!adapter.up)
            continue;
        if (startsWell(adapter.address) && startsWell(adapter.mask) && startsWell(adapter.gateway))
            result.push_back(adapter.address);
    }
    return result;
}
