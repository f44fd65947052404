#include "IOService.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <stdexcept>
#include <exception>
#include <unordered_map>
#include <utility>

#include "BigEndian.h"
#include "Command.h"
#include "IZentorAssistant.h"
#include "Logging.h"
#include "MessageBatch.h"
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

QByteArray joinedFrames(std::vector<CommandCell>& cells)
{
    QByteArray bytes;
    for (auto& cell : cells)
        bytes += cell.fullCmd();
    return bytes;
}

Reply text(const QString& value)
{
    return {0, value.toUtf8()};
}

// Where an answer is worked out.
enum class Source {
    Probed,  // a figure whose probe may block: wherever the assistant's whenProbed runs it
    Sampled, // a figure over a window, which may not be there yet
    Direct,  // on the link task
};

struct Answer {
    Reply (*compute)(IZentorAssistant&);
    Reply failed; // what goes back when the assistant throws: the values that mean "not available"
    Source source = Source::Probed;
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
        {GetCpuUsage, {[](IZentorAssistant& a) { return number(a.cpuUsage()); }, number(0), Source::Sampled}},
        {GetMemoryUsage, {[](IZentorAssistant& a) { return number(a.memoryUsage()); }, number(0)}},
        {GetDiskUsage, {[](IZentorAssistant& a) { return number(a.diskUsage()); }, number(0)}},
        {GetNetSendRate, {[](IZentorAssistant& a) { return number(a.netSendRate()); }, number(0), Source::Sampled}},
        {GetNetReceiveRate, {[](IZentorAssistant& a) { return number(a.netReceiveRate()); }, number(0), Source::Sampled}},
        {SleepPc, {[](IZentorAssistant& a) { return Reply{a.sleepPc(), {}}; }, Reply{1, {}}, Source::Direct}},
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

// Replies worked out off the link task go out through this: one that comes after its link went
// down, or after this object went (a probe stuck in the system outlives its owner), is dropped.
struct IOService::ReplyGate {
    std::mutex lock;
    IOService* link = nullptr;
};

IOService::IOService(IZentorAssistant* assistant, const tessel::net_::LinkTimings& timings)
    : ReconnectingTcpClient(timings)
    , _assistant(assistant)
    , _hearbeat(this, timings.heartbeatPeriod)
    , _replyGate(std::make_shared<ReplyGate>())
{
    _replyGate->link = this;
}

IOService::~IOService()
{
    {
        std::lock_guard lock(_replyGate->lock);
        _replyGate->link = nullptr;
    }
    // The link task calls this object's hooks: it must end before any member goes.
    stopAndWait();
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
    if (!isConnected())
        return -1;
    if (!enqueue({frame}, Lane::Urgent)) {
        qDebug("Tcp write failed:%s\n", isConnected() ? "write queue full" : "not connected");
        return isConnected() ? 0 : -1;
    }
    return frame.size();
}

int IOService::sendCells(std::vector<CommandCell>& cells)
{
    // A message goes into the queue whole or not at all, and out in one write.
    return enqueue({joinedFrames(cells)}, Lane::Bulk) ? int(cells.size()) : 0;
}

namespace {
// While a list of items is being published on this thread, its messages collect in the batch and
// the whole list is queued at once: never half a list on the wire, and its frames are made on the
// link task as they are written. Its items' log lines are written once it is queued, so that the
// link starts on it first.
struct Publishing {
    std::shared_ptr<MessageBatch> batch; // shared with the link task, which writes it
    std::vector<QByteArray> loggedNames;
};
thread_local Publishing* t_publishing = nullptr;

// Collects this thread's messages for as long as it lives, also when one throws.
struct PublishingScope {
    explicit PublishingScope(Publishing& publishing) { t_publishing = &publishing; }
    ~PublishingScope() { t_publishing = nullptr; }
    PublishingScope(const PublishingScope&) = delete;
    PublishingScope& operator=(const PublishingScope&) = delete;
};
} // namespace

bool IOService::sendCommand(Command& command)
{
    if (t_publishing) {
        t_publishing->batch->add(command.code(), command.value(), command.data());
        return true;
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

void IOService::reply(CommandCell& request, std::uint8_t status, const QByteArray& data,
                      std::function<void()> onWritten)
{
    CommandCell answer = request.makeReply(status);
    answer.setData(fitUtf8(data, maxReplyDataSize(answer.code())));
    if (!onWritten) {
        send(answer.fullCmd());
        return;
    }
    if (!enqueue({answer.fullCmd()}, Lane::Urgent, std::move(onWritten)))
        logPrintf("IOService::onRead", 6, "reply 0x%04X not sent: %s", answer.code(),
                  isConnected() ? "write queue full" : "not connected");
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
    const auto& table = dispatchTable();
    if (isClosing()) {
        // The display is being handed over: nothing is opened for a session nobody sees.
        if (cell.code() == OpenApp || table.count(cell.code()))
            logPrintf("IOService::onRead", 6, "request 0x%04X not served: the link is being closed", cell.code());
        return;
    }
    if (cell.code() == OpenApp) {
        handleOpenApp(cell);
        return;
    }
    const auto entry = table.find(cell.code());
    if (entry == table.end() || !_assistant)
        return; // replies from the display and codes without a handler
    const Answer& answer = entry->second;
    switch (answer.source) {
    case Source::Sampled:
        // The requests behind this one do not wait for its figure.
        _assistant->whenSampled([this, request = cell, &answer]() mutable {
            const Reply r = answerOf(*_assistant, answer, request.code());
            reply(request, r.status, r.data);
        });
        return;
    case Source::Probed: {
        // Neither this object nor its link may be there any more when the answer comes: it
        // holds only what it needs and goes out through the gate.
        auto later = [gate = _replyGate, assistant = _assistant, request = cell, &answer,
                      round = _linkRound.load()]() mutable {
            const Reply r = answerOf(*assistant, answer, request.code());
            std::lock_guard lock(gate->lock);
            if (gate->link && gate->link->_linkRound.load() == round)
                gate->link->reply(request, r.status, r.data);
        };
        if (_assistant->whenProbed(cell.code(), std::move(later)))
            return;
        // The probe of an earlier request of this kind is stuck: no second one joins it.
        logPrintf("IOService::onRead", 6, "probe for 0x%04X still running: answered as unavailable", cell.code());
        reply(cell, answer.failed.status, answer.failed.data);
        return;
    }
    case Source::Direct:
        break;
    }
    const Reply r = answerOf(*_assistant, answer, cell.code());
    if (cell.code() == SleepPc && r.status == 0) {
        // The machine goes to sleep only once the display has its answer.
        reply(cell, r.status, r.data, [this] {
            try {
                _assistant->enterSleep();
            } catch (const std::exception& error) {
                logPrintf("IOService::onRead", 6, "sleep failed: %s", error.what());
            }
        });
        return;
    }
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
        ++_linkRound;
        _everConnected = true;
        _hearbeat.start();
        qDebug() << "open _hearbeat";
        repeatRemovals();
        if (_connected)
            _connected();
        return;
    }
    if (!_everConnected)
        return;
    if (_hearbeat.isStarted())
        keepRecentRemovals();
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
    return queueRemoval(fullName) ? 0 : -1;
}

bool IOService::queueRemoval(const QString& fullName)
{
    Command command(RemoveItem);
    command.setValue(1);
    command.setData(fullName.toUtf8());
    std::vector<QByteArray> parts{joinedFrames(command.cells())};
    std::uint64_t id = 0;
    {
        std::lock_guard lock(_removalLock);
        pruneRemovals();
        id = ++_removalIds;
        _removals.push_back({id, fullName, false, {}});
    }
    const bool queued = enqueue(std::move(parts), Lane::Bulk, [this, id] {
        std::lock_guard lock(_removalLock);
        for (auto& removal : _removals) {
            if (removal.id == id) {
                removal.written = true;
                removal.writtenAt = std::chrono::steady_clock::now();
            }
        }
    });
    if (!queued) {
        std::lock_guard lock(_removalLock);
        std::erase_if(_removals, [id](const RecentRemoval& removal) { return removal.id == id; });
    }
    return queued;
}

void IOService::pruneRemovals()
{
    // Once a heartbeat period has passed after its write, a removal is taken as arrived: a link
    // that had lost it would have failed by then.
    const auto cutoff = std::chrono::steady_clock::now() - _hearbeat.period();
    std::erase_if(_removals, [cutoff](const RecentRemoval& removal) {
        return removal.written && removal.writtenAt < cutoff;
    });
}

void IOService::keepRecentRemovals()
{
    std::lock_guard lock(_removalLock);
    pruneRemovals();
    for (auto& removal : _removals) {
        removal.written = false;
        removal.carried = true;
    }
    if (!_removals.empty())
        logPrintf("IOService::removeItem", 6, "%d removal(s) to repeat after the next connect", int(_removals.size()));
}

void IOService::repeatRemovals()
{
    // Only what the drop may have lost: a removal queued on this connection before its connect
    // was reported here is on its way already.
    std::vector<QString> names;
    {
        std::lock_guard lock(_removalLock);
        for (const auto& removal : _removals)
            if (removal.carried)
                names.push_back(removal.name);
        std::erase_if(_removals, [](const RecentRemoval& removal) { return removal.carried; });
    }
    for (const auto& name : names) {
        logPrintf("IOService::removeItem", 6, "repeat removeItem fullName(%s)", name.toUtf8().constData());
        queueRemoval(name);
    }
}

void IOService::forgetRemovals(const std::vector<ItemPtr>& items)
{
    std::lock_guard lock(_removalLock);
    for (const auto& item : items) {
        const QString group = item->displayName + '/';
        std::erase_if(_removals, [&](const RecentRemoval& removal) {
            return removal.name == item->displayName || (!item->children.empty() && removal.name.startsWith(group));
        });
    }
}


int IOService::sendItems(const std::vector<ItemPtr>& items)
{
    // The publish's log lines are written once it is queued, so the link starts on it first.
    const OperationLogBatch logLines;
    if (!isConnected()) {
        logPrintf("IOService::sendItems", 6, "not connect -1");
        return -1;
    }
    if (items.empty())
        return 0;
    Publishing publishing{std::make_shared<MessageBatch>(_frameCache), {}};
    {
        const PublishingScope scope(publishing);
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
    }
    // An item published again is no longer one whose removal must be repeated.
    forgetRemovals(items);
    // The list counts as sent only when all of it went into the queue; a full queue (a display
    // that does not read) or a dropped link refuses it.
    const std::size_t size = publishing.batch->wireSize();
    const bool queued = enqueue(size, [batch = publishing.batch](std::vector<QByteArray>& out) { return batch->nextPart(out); });
    for (const QByteArray& name : publishing.loggedNames) {
        logPrintf("IOService::sendSingleItem", 6, "sendSingleItem start");
        logPrintf("IOService::sendSingleItem", 6, "sendSingleItem displayName(%s)", name.constData());
    }
    if (!queued) {
        logPrintf("IOService::sendItems", 6, "list of %d items not sent: %s", int(items.size()),
                  isConnected() ? "write queue full" : "not connected");
        return -1;
    }
    return 0;
}

int IOService::sendItem(const ItemPtr& item)
{
    if (!isConnected())
        return -1;
    return item->children.empty() ? sendSingleItem(item) : sendGroupItem(item);
}

int IOService::sendSingleItem(const ItemPtr& item)
{
    // Inside a publish the lines wait until the list is queued.
    if (!t_publishing)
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
    if (t_publishing)
        t_publishing->loggedNames.push_back(name);
    else
        logPrintf("IOService::sendSingleItem", 6, "sendSingleItem displayName(%s)", name.constData());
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

IOService::Withdrawal IOService::withdrawAndClose(const std::vector<ItemPtr>& items, std::chrono::milliseconds limit)
{
    Withdrawal result;
    QByteArray message;
    int count = 0;
    for (const auto& item : items) {
        std::vector<QString> names;
        if (item->isGroup && !item->children.empty()) {
            for (const auto& child : item->children)
                names.push_back(item->displayName + '/' + child->displayName);
        } else {
            names.push_back(item->displayName);
        }
        for (const QString& name : names) {
            Command command(RemoveItem);
            command.setValue(1);
            command.setData(name.toUtf8());
            message += joinedFrames(command.cells());
            ++count;
        }
    }
    // Not remembered for repeating after a reconnect, unlike a removal from the list: the items
    // are published again whenever this side links up next.
    if (count > 0 && enqueue({message}, Lane::Bulk))
        result.removals = count;
    result.orderly = closeAfterQueue(limit);
    logPrintf("IOService::withdrawAndClose", 6, "%d item(s) withdrawn; %s", result.removals,
              result.orderly ? "the display closed the link after them"
                             : "no orderly close (the link was down or the display did not close its side)");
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
