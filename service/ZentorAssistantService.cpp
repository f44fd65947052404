/*
 * Connects the assistant to the display and answers its requests. AssistantHostFinder broadcasts
 * until a host replies. onHostFound checks the reply and its back-off, stops discovery and starts
 * IOService on that endpoint, while a failed connect records the failure and restarts
 * broadcasting. Linking starts the rolling sampler and unlinking stops it. Information requests go
 * to SystemProbes, with those that may block posted to _probeThread. _released lets releaseDisplay
 * hand the display over and takeDisplay resume discovery, and _closing silences callbacks while
 * the destructor stops the members' threads in order.
 */
#include "ZentorAssistantService.h"

#include <boost/asio/ip/address.hpp>

#include <QDebug>
#include <algorithm>
#include <array>
#include <exception>

#include "CommandCode.h"
#include "Logging.h"
#include "SettingMac.h"
#include "Settings.h"
#include "power.h"

namespace {

// Settings are read first, as the finder is built from them.
AssistantHostFinder::Options finderOptions(const ZentorAssistantService::Options& options)
{
    AssistantHostFinder::Options finder;
    finder.udpPort = options.udpPort;
    finder.broadcastSubnets = Settings::instance().broadcastSubnets();
    finder.bindAtStart = options.holdDisplay;
    finder.timings = options.timings;
    return finder;
}

QString savedMac()
{
    const QString mac = SettingMac::instance().mac();
    qDebug() << "read _macaddr=" << mac;
    return mac;
}

// The requests whose probes may block: WMI queries on Windows (a slow first connection after
// logon, a hung service) and outside programs on Linux. The others answer in moments.
bool probeMayBlock(std::uint16_t kind)
{
    static constexpr std::array kinds = {GetAccentColor, GetProductId,   GetOsVersion, GetBoardSerial,   GetCpuName,
                                         GetMemorySize,  GetMemoryUsage, GetDiskInfo,  GetCpuTemperature};
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::string endpointKey(const boost::asio::ip::address& address, int port)
{
    // Address and port in text form: one back-off entry per endpoint, shared by onHostFound and
    // onConnectFailed.
    return address.to_string() + ':' + std::to_string(port);
}

} // namespace

ZentorAssistantService::ZentorAssistantService()
    : ZentorAssistantService(Options())
{
}

ZentorAssistantService::ZentorAssistantService(Options options)
    : _released(!options.holdDisplay)
    , _backoff(options.timings.connectRetryDelay, options.timings.maxConnectBackoff)
    , _probes(options.system)
    , _hostFinder(Settings::instance().localPort(), savedMac(), Settings::instance().broadcastIp(),
                  Settings::instance().broadcastPort(),
                  [this](const std::string& ip, int port) { onHostFound(ip, port); }, finderOptions(options))
    , _ioService(this, options.timings)
{
    // A failed connect feeds the back-off and restarts broadcasting.
    _ioService.setConnectFailedCallback([this] { onConnectFailed(); });
    // Load and traffic are sampled only while a display is linked to ask for them.
    _ioService.setConnectedCallback([this] {
        _backoff.succeeded();
        _probes.sampler().start();
    });
    _ioService.setDisconnectedCallback([this] { _probes.sampler().stop(); });
    _itemManager.start();
}

ZentorAssistantService::~ZentorAssistantService()
{
    // Threads of one member call into the others: end them all before any member goes.
    _closing = true;
    // Discovery stops first so no new reply reaches onHostFound; then the link stops, so no
    // connect callback runs; then the probe thread is closed.
    _hostFinder.shutdown();
    _ioService.stopAndWait();
    _probeThread.close();
    _hostFinder.shutdown(); // a connect failure may have restarted discovery meanwhile
    // The item manager stops last, joining its scan thread.
    _itemManager.stop();
}

int ZentorAssistantService::accentColor() { return _probes.accentColor(); }
QString ZentorAssistantService::productId() { return _probes.productId(); }
std::uint8_t ZentorAssistantService::osVersion() { return _probes.osVersion(); }
QString ZentorAssistantService::boardSerial() { return _probes.boardSerial(); }
QString ZentorAssistantService::cpuName() { return _probes.cpuName(); }
int ZentorAssistantService::cpuTemperature() { return _probes.cpuTemperature(); }
int ZentorAssistantService::cpuUsage() { return _probes.cpuUsage(); }
int ZentorAssistantService::memorySize() { return _probes.memorySize(); }
int ZentorAssistantService::memoryUsage() { return _probes.memoryUsage(); }
QString ZentorAssistantService::diskModel() { return _probes.diskModel(); }
int ZentorAssistantService::diskSize() { return _probes.diskSize(); }
int ZentorAssistantService::diskUsage() { return _probes.diskUsage(); }
// The link's local address lets the probe pick the adapter the display is linked through.
QString ZentorAssistantService::macAddress() { return _probes.macAddress(_ioService.localAddress()); }
QString ZentorAssistantService::dnsServers() { return _probes.dnsServers(); }
int ZentorAssistantService::netReceiveRate() { return _probes.netReceiveRate(); }
int ZentorAssistantService::netSendRate() { return _probes.netSendRate(); }

void ZentorAssistantService::whenSampled(std::function<void()> answer)
{
    // The answer runs at once if a complete window is there or the sampler is stopped; otherwise
    // it runs on the sampler's thread.
    _probes.sampler().whenReady(std::move(answer));
}

bool ZentorAssistantService::whenProbed(std::uint16_t kind, std::function<void()> answer)
{
    // Quick probes answer at once on the caller's thread and report true; slow ones are queued on
    // _probeThread, and the result of post is returned.
    if (!probeMayBlock(kind)) {
        answer();
        return true;
    }
    return _probeThread.post(kind, std::move(answer));
}

std::uint8_t ZentorAssistantService::sleepPc()
{
    // When prepareSuspend reports no problem the answer is 0; otherwise the reason is logged and
    // the answer is 1.
    const std::string problem = platform::prepareSuspend();
    if (problem.empty())
        return 0;
    qWarning().noquote() << "the PC cannot be put to sleep:" << QString::fromStdString(problem);
    logPrintf("ZentorAssistantService::sleepPc", 3, "cannot sleep: %s", problem.c_str());
    return 1;
}

void ZentorAssistantService::enterSleep()
{
    logPrintf("ZentorAssistantService::sleepPc", 6, "the PC goes to sleep");
    platform::suspendMachine([](const std::string& reason) {
        qWarning().noquote() << "the PC did not go to sleep:" << QString::fromStdString(reason);
        logPrintf("ZentorAssistantService::sleepPc", 3, "sleep failed: %s", reason.c_str());
    });
}

void ZentorAssistantService::onHostFound(const std::string& ip, int port)
{
    // Replies are ignored during destruction and while the display is released.
    if (_closing || _released)
        return;
    qDebug() << "(V60E4) Found server :" << QString::fromStdString(ip) << ":" << port;
    logPrintf("ZentorAssistantService::onHostFound", 6, "Found server:(%s)", ip.c_str());
    // Checked before discovery stops, so a reply that cannot be used leaves discovery running.
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address(ip, ec);
    // Ports outside 1..65535, such as 0 or 70000, and unparsable addresses are rejected, which
    // also makes the cast below lossless.
    if (ec || port < 1 || port > 65535) {
        qDebug() << "Unusable server address:" << QString::fromStdString(ip) << port;
        logPrintf("ZentorAssistantService::onHostFound", 6, "unusable server address (%s) port %d", ip.c_str(), port);
        return;
    }
    // An address whose connects keep failing is tried again only after its back-off: the reply
    // is dropped and discovery goes on, so no loop runs faster than the back-off allows.
    std::chrono::milliseconds wait{0};
    // On refusal, wait holds the remaining back-off, which is only logged here.
    if (!_backoff.mayConnect(endpointKey(address, port), tessel::net_::ConnectBackoff::Clock::now(), &wait)) {
        qDebug() << "Connect to" << QString::fromStdString(ip) << port << "held back for" << wait.count() << "ms";
        return;
    }
    // Discovery stops before the link starts, so no further reply starts a second connect.
    _hostFinder.stopReceiving();
    _hostFinder.stopBroadcast();
    _ioService.setEndpoint(address, static_cast<unsigned short>(port));
    _ioService.start();
}

void ZentorAssistantService::onConnectFailed()
{
    if (_closing || _released)
        return;
    qDebug() << "onConnectFailed";
    logPrintf("ZentorAssistantService::onConnectFailed", 6, "onConnectFailed");
    // The failure is recorded against the endpoint just tried, so the next reply from it waits out
    // the back-off in onHostFound.
    const auto target = _ioService.endpoint();
    _backoff.failed(endpointKey(target.address(), target.port()), tessel::net_::ConnectBackoff::Clock::now());
    _hostFinder.startBroadcast();
}

IOService::Withdrawal ZentorAssistantService::releaseDisplay(const std::vector<StartMenuItemPtr>& withdraw,
                                                            std::chrono::milliseconds limit)
{
    // exchange makes the release happen once: a second call while released returns an empty
    // Withdrawal.
    if (_released.exchange(true))
        return {};
    // Discovery and the link check the flag first, so neither starts the other again from here on.
    _hostFinder.shutdown();
    // Withdraws the given items within limit and closes the link; the result is handed back.
    const IOService::Withdrawal withdrawal = _ioService.withdrawAndClose(withdraw, limit);
    _hostFinder.shutdown(); // a connect failure may have restarted discovery meanwhile
    // The port is released last, once nothing can restart discovery.
    _hostFinder.releasePort();
    return withdrawal;
}

void ZentorAssistantService::takeDisplay()
{
    // Only a released display is taken back, and discovery then resumes by broadcasting.
    if (!_released.exchange(false))
        return;
    _hostFinder.startBroadcast();
}

int ZentorAssistantService::onStartMenuItemsAdd(const std::vector<StartMenuItemPtr>& items)
{
    // Kept alive for the whole call, around the log lines below.
    const OperationLogBatch logLines;
    qDebug() << "onStartMenuItemsAdd";
    for (const auto& item : items) {
        qDebug() << "item=" << item->displayName;
        logPrintf("ZentorAssistantService::onStartMenuItemsAdd", 6, "item:(%s)", item->displayName.toUtf8().constData());
    }
    return _ioService.sendItems(items);
}

int ZentorAssistantService::onStartMenuItemsRemoved(const std::vector<StartMenuItemPtr>& items)
{
    qDebug() << "onStartMenuItemsRemoved";
    for (const auto& item : items) {
        qDebug() << "item=" << item->displayName;
        logPrintf("ZentorAssistantService::onStartMenuItemsRemoved", 6, "item:(%s)",
                  item->displayName.toUtf8().constData());
    }
    return _ioService.removeItems(items);
}

StartMenuItemPtr ZentorAssistantService::findPackagedItem(const QString& name, const char* tag)
{
    // Looks only at single items that already have an icon, since only those enter singles_.
    StartMenuItemPtr item = _itemManager.findSingleItem(name);
    if (!item)
        return nullptr;
    logPrintf(tag, 6, "item:(%s)", item->displayName.toUtf8().constData());
    // An item whose display name is empty counts as not found, so an empty name never matches.
    return item->displayName.isEmpty() ? nullptr : item;
}

StartMenuItemPtr ZentorAssistantService::findUWPMenuItems(const QString& name)
{
    qDebug() << "displayName=" << name;
    return findPackagedItem(name, "ZentorAssistantService::findUWPMenuItems");
}

QByteArray ZentorAssistantService::Getuwpicon(const QString& name)
{
    const auto item = findPackagedItem(name, "ZentorAssistantService::Getuwpicon");
    // An empty array when no item has that name.
    return item ? item->icon : QByteArray();
}
