#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "CommandCell.h"
#include "CommandReader.h"
#include "EncodedFrameCache.h"
#include "HeartbeatLoop.h"
#include "LinkTimings.h"
#include "ReconnectingTcpClient.h"
#include "StartMenuItem.h"

class Command;
class IZentorAssistant;

// The TCP side of the protocol: answers the display's requests through the assistant,
// publishes and withdraws items, and hands back to discovery when a connect fails.
class IOService : public tessel::net_::ReconnectingTcpClient {
public:
    using ItemPtr = StartMenuItemPtr;

    explicit IOService(IZentorAssistant* assistant, const tessel::net_::LinkTimings& timings = {});
    ~IOService() override;

    void setConnectFailedCallback(std::function<void()> callback);
    void setConnectedCallback(std::function<void()> callback);
    // Called when a link that was up goes down (or the link task ends).
    void setDisconnectedCallback(std::function<void()> callback);

    // Writes go through the link's queue and never block the caller. Replies and heartbeats
    // overtake queued item messages; a full queue refuses a message whole.
    // -1 when not connected; 0 when the queue is full; else the bytes queued.
    long long send(const QByteArray& frame);
    // All cells as one message; the number of cells queued (all or none).
    int sendCells(std::vector<CommandCell>& cells);

    int sendItems(const std::vector<ItemPtr>& items);
    int sendItem(const ItemPtr& item);
    int sendSingleItem(const ItemPtr& item);
    int sendGroupItem(const ItemPtr& group);
    int removeItem(const QString& fullName);
    int removeItems(const std::vector<ItemPtr>& items);

    struct Withdrawal {
        int removals = 0;     // RemoveItem messages queued
        bool orderly = false; // the display closed its side after reading them
    };
    // Hands the display over: a RemoveItem for each item (the children of a group by their full
    // names) in one message behind what is queued, then the link closed the orderly way
    // (closeAfterQueue) within limit. Nothing goes out when the link is down. Requests that
    // arrive meanwhile are not served. Waits until the link task has ended.
    Withdrawal withdrawAndClose(const std::vector<ItemPtr>& items, std::chrono::milliseconds limit);

    std::uint64_t heartbeatCounter() const { return _hearbeat.counter(); }

    // The most data bytes a reply frame may carry so that the display's reader accepts it.
    static int maxReplyDataSize(std::uint16_t replyCode);
    // Cuts text bytes to at most maxSize without splitting a UTF-8 character.
    static QByteArray fitUtf8(const QByteArray& text, int maxSize);

protected:
    void onRead(const char* data, std::size_t size) override;
    void onConnectStateChanged(int state) override;
    void onConnectAttemptFailed(int failures) override;

private:
    struct ReplyGate;

    void handleCell(CommandCell& cell);
    void handleOpenApp(CommandCell& cell);
    // onWritten, when given, runs on the link task once the reply has been written.
    void reply(CommandCell& request, std::uint8_t status, const QByteArray& data,
               std::function<void()> onWritten = {});
    bool sendCommand(Command& command);
    void removeSavedIcon(const QString& fullName);
    bool queueRemoval(const QString& fullName);
    void pruneRemovals();
    void keepRecentRemovals();
    void repeatRemovals();
    void forgetRemovals(const std::vector<ItemPtr>& items);

    struct RecentRemoval {
        std::uint64_t id;
        QString name;
        bool written;
        std::chrono::steady_clock::time_point writtenAt;
        // Queued before the last drop: sent again after the next connect.
        bool carried = false;
    };

    IZentorAssistant* _assistant;
    CommandReader _reader;
    std::function<void()> _connectFailed;
    std::function<void()> _connected;
    std::function<void()> _disconnected;
    tessel::net_::HeartbeatLoop _hearbeat;
    bool _everConnected = false;
    mutable std::mutex _removalLock;
    std::deque<RecentRemoval> _removals;
    std::uint64_t _removalIds = 0;
    // Counts connections, so an answer worked out off the link task goes to the link that asked.
    std::atomic<std::uint64_t> _linkRound{0};
    std::shared_ptr<ReplyGate> _replyGate;
    // Icons' frames from one publish to the next.
    EncodedFrameCache _frameCache;
};
