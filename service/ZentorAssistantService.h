#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <string>
#include <vector>

#include "AssistantHostFinder.h"
#include "ConnectBackoff.h"
#include "IOService.h"
#include "IZentorAssistant.h"
#include "LinkTimings.h"
#include "ProbeThread.h"
#include "StartMenuItem.h"
#include "StartMenuItemManager.h"
#include "SystemProbes.h"

// Owns the network side (discovery, TCP link) and the Start-menu catalogue, and answers the
// display's requests with the system probes.
class ZentorAssistantService : public IZentorAssistant {
public:
    struct Options {
        unsigned short udpPort = BasicUdpServer::kDefaultPort;
        tessel::net_::LinkTimings timings;
        platform::SystemContext system;
        // false: made without the display side (another session's copy holds it) until takeDisplay().
        bool holdDisplay = true;
    };

    // How long a hand-over waits for the display to take the withdrawals and close the link.
    static constexpr std::chrono::milliseconds kHandOverLimit{3000};

    ZentorAssistantService();
    explicit ZentorAssistantService(Options options);
    ~ZentorAssistantService() override;

    ZentorAssistantService(const ZentorAssistantService&) = delete;
    ZentorAssistantService& operator=(const ZentorAssistantService&) = delete;

    int accentColor() override;
    QString productId() override;
    std::uint8_t osVersion() override;
    QString boardSerial() override;
    QString cpuName() override;
    int cpuTemperature() override;
    int cpuUsage() override;
    int memorySize() override;
    int memoryUsage() override;
    QString diskModel() override;
    int diskSize() override;
    int diskUsage() override;
    QString macAddress() override;
    QString dnsServers() override;
    int netReceiveRate() override;
    int netSendRate() override;
    std::uint8_t sleepPc() override;
    void enterSleep() override;
    void whenSampled(std::function<void()> answer) override;
    bool whenProbed(std::uint16_t kind, std::function<void()> answer) override;

    // The display answered discovery: stop it and open the link.
    void onHostFound(const std::string& ip, int port);
    // A connect failed: discovery starts again.
    void onConnectFailed();

    // Leaves the display to another session's copy: discovery ends, the items are withdrawn from
    // the display (RemoveItem each) and the link is closed the orderly way, then the UDP port is
    // released. The port goes last, so the next copy cannot find the display before the
    // withdrawals have reached it. Blocks for at most about limit.
    IOService::Withdrawal releaseDisplay(const std::vector<StartMenuItemPtr>& withdraw,
                                         std::chrono::milliseconds limit = kHandOverLimit);
    // Binds the UDP port again and starts discovery; the link follows as at start.
    void takeDisplay();
    bool holdsDisplay() const { return !_released.load(); }

    int onStartMenuItemsAdd(const std::vector<StartMenuItemPtr>& items);
    int onStartMenuItemsRemoved(const std::vector<StartMenuItemPtr>& items);
    StartMenuItemPtr findUWPMenuItems(const QString& name);
    QByteArray Getuwpicon(const QString& name);

    AssistantHostFinder& hostFinder() { return _hostFinder; }
    IOService& ioService() { return _ioService; }
    StartMenuItemManager& itemManager() { return _itemManager; }
    SystemProbes& probes() { return _probes; }

private:
    StartMenuItemPtr findPackagedItem(const QString& name, const char* tag);

    std::atomic<bool> _closing{false};
    std::atomic<bool> _released{false};
    tessel::net_::ConnectBackoff _backoff;
    SystemProbes _probes; // outlives the link task and the probe thread that call it
    ProbeThread _probeThread;
    AssistantHostFinder _hostFinder;
    IOService _ioService;
    StartMenuItemManager _itemManager;
};
