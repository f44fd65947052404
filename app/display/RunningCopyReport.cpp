/*
 * Builds the self-check's report from the running copy's LinkState instead of running a check,
 * using the same CheckSteps lines so both answers read alike. The state gives the serial, MAC and
 * network steps in order, and the first failure among them is the result. The AssistantRun
 * overload takes the discovery targets and the port binding from the running service.
 */
#include "RunningCopyReport.h"

#include <QWidget> // AssistantRun.h holds a pointer to one

#include "AssistantRun.h"
#include "CheckSteps.h"
#include "LinkState.h"
#include "SerialLink.h"
#include "Settings.h"
#include "ZentorAssistantService.h"

namespace {
QString stamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

CheckStep serialStep(const LinkState::SerialLine& serial)
{
    if (serial.open)
        return CheckSteps::serialOpened(serial.port);
    if (!serial.reason.isEmpty())
        return CheckSteps::serialNotOpened(serial.port, serial.reason);
    // A port neither open nor failed has not been tried yet: it fails as Serial, with a retry as
    // the advice.
    return {QStringLiteral("serial"), false, QStringLiteral("%1 not opened yet").arg(serial.port),
            QStringLiteral("the check again in a few seconds"), CheckResult::Serial};
}

CheckStep macStep(const LinkState::DisplayMac& mac, const QString& portSetting)
{
    if (mac.known)
        return CheckSteps::macAnswered(mac.text);
    QString details = QStringLiteral("no answer to QueryMac yet");
    // An earlier run's MAC is shown in the display's hexadecimal form, but a MAC not answered in
    // this run still fails as NoMac.
    if (!mac.text.isEmpty())
        details += QStringLiteral(" (the last run's MAC was %1)").arg(CheckSteps::displayMac(mac.text));
    return {QStringLiteral("serial"), false, details,
            QStringLiteral("that the display is on and that its serial cable is the one on %1 ([serial] port in "
                           "settings.ini)")
                .arg(portSetting),
            CheckResult::NoMac};
}

// Where discovery and the link stand once the MAC is known.
std::vector<CheckStep> networkSteps(const LinkState& state, const Settings& settings, const QString& targets,
                                    bool discoveryPortBound)
{
    const LinkState::Link& link = state.link;
    if (link.connected) {
        CheckStep linked = CheckSteps::connected(link.address, link.port);
        linked.details += QStringLiteral(" since %1").arg(stamp(link.since));
        // A connected link means the display answered, so both steps pass; the connected step also
        // says when the link came up.
        return {CheckSteps::displayAnswered(link.address, link.port), linked};
    }
    // An unbound discovery port is reported before anything else on the network side, with the
    // default UDP port.
    if (!discoveryPortBound)
        return {CheckSteps::findHostNotSent(targets, BasicUdpServer::kDefaultPort, false)};
    // A down link's time and reason are appended to whichever failure follows.
    QString dropped;
    if (!link.dropReason.isEmpty())
        dropped = QStringLiteral("; the link went down at %1 (%2)").arg(stamp(link.since), link.dropReason);
    if (state.discovery.looking)
        return {{QStringLiteral("discovery"), false,
                 QStringLiteral("FindHost sent to %1 since %2, no answer yet%3")
                     .arg(targets, stamp(state.discovery.since), dropped),
                 QStringLiteral("that the display is on the network FindHost goes to ([server] broadcast_ip and "
                                "broadcast_port in settings.ini), and that no firewall drops UDP to port %1 or from "
                                "the display to port %2")
                     .arg(settings.broadcastPort())
                     .arg(BasicUdpServer::kDefaultPort),
                 CheckResult::NoDiscoveryAnswer}};
    // Not looking and not connected, with the port bound, is reported as a missing link.
    return {{QStringLiteral("link"), false, QStringLiteral("not connected to the display yet%1").arg(dropped),
             QStringLiteral("that no firewall blocks TCP from this PC to the display"), CheckResult::NoLink}};
}
} // namespace

CheckReport runningCopyReport(const LinkState& state, const Settings& settings, const QString& targets,
                              bool discoveryPortBound)
{
    CheckReport report;
    report.steps.push_back(CheckSteps::settings(settings));
    // A run without a serial line gets no serial step at all.
    if (!state.serial.port.isEmpty())
        report.steps.push_back(serialStep(state.serial));
    report.steps.push_back(macStep(state.mac, settings.serialPort()));
    // Network steps follow a known MAC, or a live link reached without one.
    if (state.mac.known || state.link.connected)
        for (CheckStep& step : networkSteps(state, settings, targets, discoveryPortBound))
            report.steps.push_back(std::move(step));
    report.result = firstFailure(report.steps);
    report.summary = report.result == CheckResult::Linked
        ? QStringLiteral("linked to the display at %1:%2").arg(state.link.address).arg(state.link.port)
        : resultName(report.result);
    return report;
}

CheckReport runningCopyReport(const AssistantRun& run, const Settings& settings)
{
    QString targets;
    // Without a running service, the targets stay empty and the port counts as bound, so the
    // report never blames the discovery port.
    bool bound = true;
    if (ZentorAssistantService* service = run.service()) {
        targets = CheckSteps::targetList(service->hostFinder().broadcastTargets(), settings.broadcastPort());
        bound = service->hostFinder().isBound();
    }
    return runningCopyReport(run.linkState(), settings, targets, bound);
}
