#include "RunningCopyReport.h"

#include <QStringList>
#include <QWidget> // AssistantRun.h holds a pointer to one

#include "AssistantRun.h"
#include "CheckSteps.h"
#include "SerialLink.h"
#include "Settings.h"
#include "ZentorAssistantService.h"

namespace {
void addLinkSteps(CheckReport& report, ZentorAssistantService& service, const Settings& settings)
{
    AssistantHostFinder& finder = service.hostFinder();
    IOService& link = service.ioService();
    if (!finder.foundHost()) {
        report.steps.push_back({QStringLiteral("serial"), false, QStringLiteral("no answer to QueryMac yet"),
                                QStringLiteral("that the display is on and that its serial cable is the one on %1 "
                                               "([serial] port in settings.ini)")
                                    .arg(settings.serialPort()),
                                CheckResult::NoMac});
        return;
    }
    report.steps.push_back(CheckSteps::macAnswered(finder.macText()));
    const auto endpoint = link.endpoint();
    const QString address = QString::fromStdString(endpoint.address().to_string());
    if (link.isConnected()) {
        report.steps.push_back(CheckSteps::displayAnswered(address, endpoint.port()));
        report.steps.push_back(CheckSteps::connected(address, endpoint.port()));
        return;
    }
    const QString targets = CheckSteps::targetList(finder.broadcastTargets(), settings.broadcastPort());
    if (!finder.isBound())
        report.steps.push_back(CheckSteps::findHostNotSent(targets, BasicUdpServer::kDefaultPort, false));
    else if (finder.awaitingReply())
        report.steps.push_back({QStringLiteral("discovery"), false,
                                QStringLiteral("FindHost sent to %1, no answer yet").arg(targets),
                                QStringLiteral("that the display is on the network FindHost goes to ([server] "
                                               "broadcast_ip and broadcast_port in settings.ini)"),
                                CheckResult::NoDiscoveryAnswer});
    else
        report.steps.push_back({QStringLiteral("link"), false,
                                QStringLiteral("not connected, connecting to %1:%2").arg(address).arg(endpoint.port()),
                                QStringLiteral("that no firewall blocks TCP from this PC to the display"),
                                CheckResult::NoLink});
}
} // namespace

CheckReport runningCopyReport(const AssistantRun& run, const Settings& settings)
{
    CheckReport report;
    report.steps.push_back(CheckSteps::settings(settings));
    const QString device = SerialLink::devicePath(settings.serialPort());
    if (SerialLink* serial = run.serialLink()) {
        if (serial->isOpen())
            report.steps.push_back(CheckSteps::serialOpened(device));
        else
            report.steps.push_back(CheckSteps::serialNotOpened(device, QString()));
    }
    if (ZentorAssistantService* service = run.service())
        addLinkSteps(report, *service, settings);
    report.result = firstFailure(report.steps);
    if (report.result == CheckResult::Linked && run.service()) {
        const auto endpoint = run.service()->ioService().endpoint();
        report.summary = QStringLiteral("linked to the display at %1:%2")
                             .arg(QString::fromStdString(endpoint.address().to_string()))
                             .arg(endpoint.port());
    } else {
        report.summary = resultName(report.result);
    }
    return report;
}
