#include "IOService.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <stdexcept>
#include <exception>
#include <unordered_map>

#include "BigEndian.h"
#include "Command.h"
#include "IZentorAssistant.h"
#include "Logging.h"
#include "PUBComClass.h"
#include "Settings.h"
#include "StartMenuItem.h"

namespace {

struct Reply {
    std::uint8_t status = 0;
    QByteArray data;
};

Reply number(int value)
{
    return {0, toBigEndian32(static_cast<std::uint32_t>(value))};
}

Reply text(const QString& value)
{
    return {0, value.toUtf8()};
}

struct Answer {
    Reply (*compute)(IZentorAssistant&);
    Reply failed; // what goes back when the assistant throws: the values that mean "not available"
    bool sampled = false; // a figure over a window, which may not be there yet
};

const std::unordered_map<std::uint16_t, Answer>& dispatchTable()
{
    static const std::unordered_map<std::uint16_t, Answer> table = {
        {GetAccentColor,
         {[](IZentorAssistant& a) {
              const int v = a.accentColor();
              return Reply{std::uint8_t(v == 0 ? 1 : 0), toBigEndian32(std::uint32_t(v))};
          },
          Reply{1, toBigEndian32(0)}}},
        {GetProductId, {[](IZentorAssistant& a) { return text(a.productId()); }, Reply{}}},
        {GetOsVersion,
         {[](IZentorAssistant& a) { return Reply{0, QByteArray(1, char(a.osVersion()))}; }, Reply{0, QByteArray(1, 0)}}},
        {GetBoardSerial, {[](IZentorAssistant& a) { return text(a.boardSerial()); }, Reply{}}},
        {GetCpuName, {[](IZentorAssistant& a) { return text(a.cpuName()); }, Reply{}}},
        {GetMemorySize, {[](IZentorAssistant& a) { return number(a.memorySize()); }, number(0)}},
        {GetDiskInfo,
         {[](IZentorAssistant& a) {
              Reply r = number(a.diskSize());
              r.data += a.diskModel().toUtf8();
              return r;
          },
          number(0)}},
        {GetMacAddress, {[](IZentorAssistant& a) { return text(a.macAddress()); }, Reply{}}},
        {GetDnsServers, {[](IZentorAssistant& a) { return text(a.dnsServers()); }, Reply{}}},
        {GetCpuTemperature, {[](IZentorAssistant& a) { return number(a.cpuTemperature()); }, number(0)}},
        {GetCpuUsage, {[](IZentorAssistant& a) { return number(a.cpuUsage()); }, number(0), true}},
        {GetMemoryUsage, {[](IZentorAssistant& a) { return number(a.memoryUsage()); }, number(0)}},
        {GetDiskUsage, {[](IZentorAssistant& a) { return number(a.diskUsage()); }, number(0)}},
        {GetNetSendRate, {[](IZentorAssistant& a) { return number(a.netSendRate()); }, number(0), true}},
        {GetNetReceiveRate, {[](IZentorAssistant& a) { return number(a.netReceiveRate()); }, number(0), true}},
        {SleepPc, {[](IZentorAssistant& a) { return Reply{a.sleepPc(), {}}; }, Reply{1, {}}}},
    };
    return table;
}

Reply answerOf(IZentorAssistant& assistant, const Answer& answer, std::uint16_t code)
{
    try {
        return answer.compute(assistant);
    } catch (const std::exception& error) {
        qDebug() << "assistant operation failed:" << error.what();
        logPrintf("IOService::onRead", 6, "assistant failed for 0x%04X: %s", code, error.what());
    } catch (...) {
        logPrintf("IOService::onRead", 6, "assistant failed for 0x%04X", code);
    }
    return answer.failed;
}

} // namespace

IOService::IOService(IZentorAssistant* assistant, const tessel::net_::LinkTimings& timings)
    : ReconnectingTcpClient(timings.connectRetryDelay)
    , _assistant(assistant)
    , _hearbeat(this, timings.heartbeatPeriod)
{
}

IOService::~IOService()
{
    // The link task calls this object's hooks: it must end before any member goes.
    stopAndWait();
    _hearbeat.stop();
}

void IOService::setConnectFailedCallback(std::function<void()> callback)
{
    _connectFailed = std::move(callback);
}

void IOService::setConnectedCallback(std::function<void()> callback)
{
    _connected = std::move(callback);
}

void IOService::setDisconnectedCallback(std::function<void()> callback)
{
    _disconnected = std::move(callback);
}

long long IOService::send(const QByteArray& frame)
{
    boost::system::error_code ec;
    const long long written = writeGathered({boost::asio::buffer(frame.constData(), std::size_t(frame.size()))}, ec);
    if (written < 0)
        return -1;
    if (ec) {
        qDebug("Tcp write failed:%s\n", ec.message().c_str());
        return 0;
    }
    return written;
}

int IOService::sendCells(std::vector<CommandCell>& cells)
{
    std::vector<boost::asio::const_buffer> pieces;
    pieces.reserve(cells.size());
    for (auto& cell : cells) {
        const QByteArray& frame = cell.fullCmd();
        pieces.push_back(boost::asio::buffer(frame.constData(), std::size_t(frame.size())));
    }
    boost::system::error_code ec;
    long long written = writeGathered(pieces, ec);
    if (written < 0)
        return 0;
    if (ec)
        qDebug("Tcp write failed:%s\n", ec.message().c_str());
    // Count the cells that went out whole.
    int count = 0;
    for (const auto& piece : pieces) {
        if (written < static_cast<long long>(piece.size()))
            break;
        written -= static_cast<long long>(piece.size());
        ++count;
    }
    return count;
}

namespace {
// While a list of items is being published on this thread, its messages collect here and go out
// in a few large writes at message boundaries: far fewer system calls and wake-ups of the display
// than one write per cell, and the peer already reads while the rest is being encoded.
struct PublishBatch {
    static constexpr qsizetype kFlushSize = 128 * 1024;
    QByteArray bytes;
    bool complete = true;
};
thread_local PublishBatch* t_batch = nullptr;

// Collects this thread's messages into the batch for as long as it lives, also when one throws.
struct BatchScope {
    explicit BatchScope(PublishBatch& batch) { t_batch = &batch; }
    ~BatchScope() { t_batch = nullptr; }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;
};
} // namespace

void IOService::flushBatch()
{
    if (t_batch->bytes.isEmpty())
        return;
    if (t_batch->complete)
        t_batch->complete = send(t_batch->bytes) == t_batch->bytes.size();
    t_batch->bytes.resize(0); // keeps the capacity for the next part
}

bool IOService::sendCommand(Command& command)
{
    if (t_batch) {
        command.appendFramesTo(t_batch->bytes);
        if (t_batch->bytes.size() >= PublishBatch::kFlushSize)
            flushBatch();
        return t_batch->complete;
    }
    auto& cells = command.cells();
    return sendCells(cells) == static_cast<int>(cells.size());
}

int IOService::maxReplyDataSize(std::uint16_t replyCode)
{
    const CommandAttributes a = commandAttributes(replyCode);
    return CommandCell::kMaxLength - CommandCell::kMinLength - a.hasStatus - 2 * a.hasValue - a.hasChecksum;
}

QByteArray IOService::fitUtf8(const QByteArray& text, int maxSize)
{
    if (text.size() <= maxSize)
        return text;
    int cut = maxSize;
    // Step back over continuation bytes (10xxxxxx) to the start of the character that does not fit.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.left(cut);
}

void IOService::reply(CommandCell& request, std::uint8_t status, const QByteArray& data)
{
    CommandCell answer = request.makeReply(status);
    answer.setData(fitUtf8(data, maxReplyDataSize(answer.code())));
    send(answer.fullCmd());
}

void IOService::onRead(const char* data, std::size_t size)
{
    qDebug() << "onRead=" << size;
    logPrintf("IOService::onRead", 6, "onRead:(%d)", static_cast<int>(size));
    _reader.putBytes(data, size);
    while (auto cell = _reader.takeCell()) {
        try {
            handleCell(*cell);
        } catch (const std::exception& error) {
            // One bad request must not stop the link from reading the next.
            qDebug() << "IOService::onRead exception:" << error.what();
            logPrintf("IOService::onRead", 6, "exception for 0x%04X: %s", cell->code(), error.what());
        }
    }
}

void IOService::handleCell(CommandCell& cell)
{
    if (cell.code() == OpenApp) {
        handleOpenApp(cell);
        return;
    }
    const auto& table = dispatchTable();
    const auto entry = table.find(cell.code());
    if (entry == table.end() || !_assistant)
        return; // replies from the display and codes without a handler
    const Answer& answer = entry->second;
    if (answer.sampled) {
        // The requests behind this one do not wait for its figure.
        _assistant->whenSampled([this, request = cell, &answer]() mutable {
            const Reply r = answerOf(*_assistant, answer, request.code());
            reply(request, r.status, r.data);
        });
        return;
    }
    const Reply r = answerOf(*_assistant, answer, cell.code());
    reply(cell, r.status, r.data);
}

void IOService::handleOpenApp(CommandCell& cell)
{
    logPrintf("IOService::onRead", 6, "open app cmd");
    logPrintf("IOService::onRead", 6, "open app cmd =(%s)", cell.data().constData());
    const QString name = QString::fromUtf8(cell.data());
    emit g_pubCom.signal_openWindowsApp(name);
    qDebug() << "openapp name=" << name;
    reply(cell, 0, cell.data());
}

void IOService::onConnectStateChanged(int state)
{
    if (state == Connected) {
        _everConnected = true;
        _hearbeat.start();
        qDebug() << "open _hearbeat";
        if (_connected)
            _connected();
        return;
    }
    if (!_everConnected)
        return;
    _hearbeat.stop();
    logPrintf("IOService::onConnectStateChanged", 6, "IOService::onConnectStateChanged() _hearbeat.stop()");
    qDebug() << "IOService::onConnectStateChanged() _hearbeat.stop(), read error callback";
    if (_disconnected)
        _disconnected();
}

void IOService::onConnectAttemptFailed(int)
{
    stop();
    if (_connectFailed)
        _connectFailed();
}

int IOService::removeItem(const QString& fullName)
{
    if (!isConnected()) {
        qDebug() << "1 not connect";
        logPrintf("IOService::removeItem", 6, "not connect remoteItem");
        return -1;
    }
    qDebug() << "fullName=" << fullName;
    logPrintf("IOService::removeItem", 6, "removeItem fullName(%s)", fullName.toUtf8().constData());
    Command command(RemoveItem);
    command.setValue(1);
    command.setData(fullName.toUtf8());
    return sendCommand(command) ? 0 : -1;
}

int IOService::sendItems(const std::vector<ItemPtr>& items)
{
    if (!isConnected()) {
        logPrintf("IOService::sendItems", 6, "not connect -1");
        return -1;
    }
    if (items.empty())
        return 0;
    PublishBatch batch;
    batch.bytes.reserve(PublishBatch::kFlushSize + 8 * 1024);
    const BatchScope scope(batch);
    Command begin(ItemsBegin);
    begin.setValue(int(items.size()));
    sendCommand(begin);
    for (const auto& item : items) {
        if (!item->children.empty())
            qDebug() << "isGroup=" << 1;
        sendItem(item);
    }
    Command end(ItemsEnd);
    end.setValue(int(items.size()));
    sendCommand(end);
    flushBatch();
    // The list counts as sent only when every byte of it was written.
    return batch.complete ? 0 : -1;
}

int IOService::sendItem(const ItemPtr& item)
{
    if (!isConnected())
        return -1;
    return item->children.empty() ? sendSingleItem(item) : sendGroupItem(item);
}

int IOService::sendSingleItem(const ItemPtr& item)
{
    logPrintf("IOService::sendSingleItem", 6, "sendSingleItem start");
    if (!item->children.empty())
        throw std::logic_error("Call sendSingleItem with start menu item group!");
    const int n = cellCount(item->icon);
    qDebug() << "displayName=" << item->displayName;
    const QByteArray name = item->displayName.toUtf8();

    Command begin(ItemBegin);
    begin.setValue(n);
    begin.setData(name);
    if (!sendCommand(begin))
        return -1;
    Command icon(ItemIcon);
    icon.setData(item->icon); // an empty icon still goes as one empty cell
    if (!sendCommand(icon))
        return -1;
    Command end(ItemEnd);
    end.setValue(n);
    end.setData(name);
    if (!sendCommand(end))
        return -1;
    logPrintf("IOService::sendSingleItem", 6, "sendSingleItem displayName(%s)", item->displayName.toLocal8Bit().constData());
    return 0;
}

int IOService::sendGroupItem(const ItemPtr& group)
{
    const int m = int(group->children.size());
    if (m == 0)
        throw std::logic_error("Call sendGroupItem with none group start menu item!");
    const QByteArray name = group->displayName.toUtf8();
    Command begin(GroupBegin);
    begin.setValue(m);
    begin.setData(name);
    sendCommand(begin);
    for (const auto& child : group->children)
        sendSingleItem(child);
    Command end(GroupEnd);
    end.setValue(m);
    end.setData(name);
    sendCommand(end);
    return 0;
}

int IOService::removeItems(const std::vector<ItemPtr>& items)
{
    if (!isConnected()) {
        qDebug() << "not connect!";
        logPrintf("IOService::removeItems", 6, "not connect remove! -1");
        return -1;
    }
    int result = 0;
    for (const auto& item : items) {
        if (item->isGroup && !item->children.empty()) {
            for (const auto& child : item->children) {
                const QString fullName = item->displayName + '/' + child->displayName;
                result = removeItem(fullName);
                qDebug() << "1 ret=" << result;
                if (Settings::instance().saveStartMenu())
                    removeSavedIcon(fullName);
            }
        } else if (item->isGroup) {
            result = removeItem(item->displayName);
            qDebug() << "2 ret=" << result;
        } else {
            result = removeItem(item->displayName);
            qDebug() << "3 ret=" << result;
        }
    }
    qDebug() << "end ret=" << result;
    return result;
}

void IOService::removeSavedIcon(const QString& fullName)
{
    // Names come from Start-menu entries: never let one reach outside the icon folder.
    const QString folder = QStringLiteral("start menu");
    const QString path = QDir::cleanPath(folder + '/' + fullName + ".png");
    if (!path.startsWith(folder + '/'))
        return;
    if (QFile::exists(path))
        QFile::remove(path);
}
