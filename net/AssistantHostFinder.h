#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "BasicUdpServer.h"
#include "CommandReader.h"
#include "LinkTimings.h"
#include "netadapters.h"

// Finds the display: learns its MAC from QueryMacReply (UDP here, serial elsewhere), broadcasts
// FindHost with it and reports the address and port of the FindHostReply.
class AssistantHostFinder : public BasicUdpServer {
public:
    using HostFoundCallback = std::function<void(const std::string& ip, int port)>;

    struct Options {
        unsigned short udpPort = kDefaultPort;
        bool broadcastSubnets = true;
        // false: the UDP port is bound only when discovery starts.
        bool bindAtStart = true;
        tessel::net_::LinkTimings timings;
        platform::NetAdapterContext adapters;
    };

    AssistantHostFinder(int localPort, const QString& macText, const QString& broadcastIp, int broadcastPort,
                        HostFoundCallback hostFoundCallback, Options options);
    AssistantHostFinder(int localPort, const QString& macText, const QString& broadcastIp, int broadcastPort,
                        HostFoundCallback hostFoundCallback);
    ~AssistantHostFinder() override;

    void startBroadcast();
    // Ends broadcasting and receiving and waits for both tasks.
    void shutdown();
    // Ends the broadcast task and waits for it (a pending sleep is cut short).
    void stopBroadcast();

    // Data of a QueryMacReply; 0 accepted, -1 not. Safe from the serial and the UDP side.
    int storeMac(const QByteArray& data);
    // Data of a FindHostReply; 0 accepted, -1 not: only a unicast IPv4 address other than
    // 0.0.0.0 and a port from 1 to 65535 are taken.
    int storeHost(const QByteArray& data);

    // The serial line's own reader (frames there may span several reads): each feed-and-drain
    // pass runs under readerLock(). Every UDP datagram is parsed on its own, so a partial frame
    // ends with its datagram and never swallows the next reply.
    CommandReader& reader() { return _serialReader; }
    std::mutex& readerLock() { return _serialReaderLock; }

    // One serial read: fed and drained under the reader lock; an accepted QueryMacReply arms discovery.
    void handleSerialBytes(const QByteArray& bytes);
    // A FindHostReply counts only while discovery runs and after a FindHost went out in this round.
    bool awaitingReply() const { return _broadcasting.load() && _findHostSent.load(); }
    // Where the next pass sends FindHost, in sending order: local subnets (if enabled), then the
    // configured address.
    std::vector<std::string> broadcastTargets() const;

    bool foundHost() const { return _foundHost.load(); }
    // Found: the display's MAC is known now, which the hub tells the run's owner.
    void setFoundHost(bool found);
    // When the running discovery started; null while it is stopped.
    QDateTime discoverySince() const;
    QString macText() const;
    QByteArray macFrame() const;
    std::vector<std::string> collectLocalIps() const;

protected:
    void onRead(const boost::asio::ip::udp::endpoint& sender, const char* data, std::size_t size) override;

private:
    void broadcastLoop();
    void broadcastPass();
    void sendFrame(const std::string& address);
    // Keeps the broadcast period across restarts: waits until one period after the last pass.
    bool holdUntilNextPass();
    // Sleeps up to the period; false when the loop was stopped meanwhile.
    bool pause(std::chrono::milliseconds period);

    QByteArray _macFrame;
    std::string _broadcastIp;
    int _broadcastPort;
    HostFoundCallback _hostFoundCallback;
    Options _options;

    std::mutex _broadcastTaskLock;
    std::future<void> _broadcastTask;
    std::atomic<bool> _broadcasting{false};
    mutable std::mutex _sinceLock;
    QDateTime _discoverySince;
    std::mutex _sleepLock;
    std::condition_variable _sleepWake;

    std::atomic<bool> _foundHost{false};
    std::atomic<bool> _findHostSent{false};
    std::chrono::steady_clock::time_point _lastPass{}; // broadcast task only
    bool _passDone = false;                            // broadcast task only
    std::string _foundHostip;
    int _hostPort = 0;
    mutable std::mutex _macLock;
    QString _macaddr;

    CommandReader _serialReader;
    std::mutex _serialReaderLock;
    std::mutex _storeLock; // storeMac from the serial and the UDP side
    mutable std::mutex _frameLock;
    std::vector<std::string> m_strListIp;
};

// The finder of the running program, published once the assistant service exists.
extern AssistantHostFinder* g_hostFinderNew;
