/*
 * Runs one self-check from the settings to the first answered heartbeat, recording each stage as a
 * CheckStep. Serial bytes feed the host finder, and look(), run by a 100 ms timer and after each
 * serial batch, turns the finder's progress into MAC and FindHost steps. A host answer starts the
 * probe's connection, and a heartbeat answer ends the check. Calls from other threads are queued
 * onto this object. A deadline names the first stage not reached, and every ending goes through
 * finish().
 */
#include "LinkCheck.h"

#include <QDebug>
#include <exception>

#include "AssistantHostFinder.h"
#include "CheckSteps.h"
#include "LinkProbe.h"
#include "SerialLink.h"
#include "SerialMacIntake.h"
#include "Settings.h"

namespace {
// How often the check looks at what discovery has reached; its threads report no steps.
constexpr std::chrono::milliseconds kLookPeriod(100);
} // namespace

// Only the MAC poll (200 ms) and broadcast (3000 ms) intervals change; every other timing keeps
// the LinkTimings default.
tessel::net_::LinkTimings LinkCheck::checkTimings()
{
    tessel::net_::LinkTimings timings;
    timings.macPollInterval = std::chrono::milliseconds(200);
    timings.broadcastInterval = std::chrono::milliseconds(3000);
    return timings;
}

LinkCheck::LinkCheck(const Settings& settings, Options options, QObject* parent)
    : QObject(parent)
    , _settings(settings)
    , _options(std::move(options))
{
    _look.setInterval(kLookPeriod);
    connect(&_look, &QTimer::timeout, this, &LinkCheck::look);
    _deadline.setSingleShot(true);
    connect(&_deadline, &QTimer::timeout, this, &LinkCheck::onDeadline);
}

LinkCheck::~LinkCheck()
{
    // Stops the timers and every part before any of them is destroyed.
    stopAll();
    // Bytes still queued for the serial handler feed the finder: the link goes first.
    _serial.reset();
    _probe.reset();
    _finder.reset();
}

void LinkCheck::start()
{
    _clock.start();
    add(CheckSteps::settings(_settings));

    AssistantHostFinder::Options finder;
    finder.udpPort = _options.udpPort;
    finder.broadcastSubnets = _settings.broadcastSubnets();
    finder.timings = _options.timings;
    // The found-host callback may run off the GUI thread: the address is turned into a QString
    // there and onHostFound is queued onto this object.
    _finder = std::make_unique<AssistantHostFinder>(
        _settings.localPort(), QString(), _settings.broadcastIp(), _settings.broadcastPort(),
        [this](const std::string& ip, int port) {
            QMetaObject::invokeMethod(
                this, [this, address = QString::fromStdString(ip), port] { onHostFound(address, port); },
                Qt::QueuedConnection);
        },
        finder);

    _probe = std::make_unique<LinkProbe>(_options.timings);
    _probe->setConnectedCallback([this] { QMetaObject::invokeMethod(this, &LinkCheck::onConnected, Qt::QueuedConnection); });
    _probe->setConnectFailedCallback(
        [this] { QMetaObject::invokeMethod(this, &LinkCheck::onConnectFailed, Qt::QueuedConnection); });
    _probe->setHeartbeatAnsweredCallback(
        [this] { QMetaObject::invokeMethod(this, &LinkCheck::onHeartbeatAnswered, Qt::QueuedConnection); });

    _deadline.start(std::chrono::duration_cast<std::chrono::milliseconds>(_options.budget));
    startSerial();
}

void LinkCheck::startSerial()
{
    _serial = std::make_unique<SerialLink>(
        _settings.serialPort(),
        [this](const QByteArray& bytes) {
            // Every batch of serial bytes goes to the finder, and look() runs at once, so a MAC
            // answer is reported without waiting for the next tick.
            feedSerialBytes(*_finder, bytes);
            look();
        },
        nullptr, _options.serialPeriod);
    connect(_serial.get(), &SerialLink::signal_serialFault, this,
            [this](const QString&, const QString& reason) { onSerialFault(reason); });
    if (!_serial->isOpen())
        return; // the reason follows from the link
    _serialOpen = true;
    add(CheckSteps::serialOpened(SerialLink::devicePath(_settings.serialPort())));
    // Discovery and the look timer start only once the port is open; a port that never opens
    // leaves the check to onSerialFault or the deadline.
    _finder->startBroadcast();
    _look.start();
    // The first question goes now, not one period from now.
    _serial->writeData_slot();
}

void LinkCheck::onSerialFault(const QString& reason)
{
    if (_finished)
        return;
    // Before the port opened, a fault ends the check at once with the system's reason.
    if (!_serialOpen) {
        add(CheckSteps::serialNotOpened(SerialLink::devicePath(_settings.serialPort()), reason));
        finish();
        return;
    }
    // The port failed after it opened: the link opens it again at its next question, and
    // without a MAC by the deadline this reason is the answer.
    _serialFault = reason;
}

void LinkCheck::look()
{
    if (_finished || !_finder)
        return;
    if (!_macKnown && _finder->foundHost()) {
        _macKnown = true;
        add(CheckSteps::macAnswered(_finder->macText()));
    }
    // FindHost is reported only after the MAC, and only once; once the display has answered,
    // look() has nothing more to report.
    if (!_macKnown || _findHostSent || _displayAnswered)
        return;
    if (_finder->awaitingReply()) {
        _findHostSent = true;
        add(CheckSteps::findHostSent(targets()));
    } else if (!_finder->isBound()) {
        add(CheckSteps::findHostNotSent(targets(), _options.udpPort, false));
        finish();
    }
}

void LinkCheck::onHostFound(const QString& address, int port)
{
    // Answers are taken only while the probe is Idle, so an answer that arrives while a connection
    // is being made or held is dropped.
    if (_finished || _probe->state() != tessel::net_::ReconnectingTcpClient::Idle)
        return;
    // Brings the MAC and FindHost steps up to date first, so the steps keep their order; look()
    // may end the check.
    look();
    if (_finished)
        return;
    // On a near network the answer can come before the next look saw the question go out.
    if (!_findHostSent) {
        _findHostSent = true;
        add(CheckSteps::findHostSent(targets()));
    }
    // A repeat answer from the same address and port adds no second step.
    if (!_displayAnswered || address != _displayAddress || port != _displayPort)
        add(CheckSteps::displayAnswered(address, port));
    _displayAnswered = true;
    _displayAddress = address;
    _displayPort = port;
    _finder->stopReceiving();
    _finder->stopBroadcast();
    // If the probe rejects the address, the broadcast restarts and the probe is not started, so
    // the next answer is tried.
    try {
        _probe->setEndpoint(address, port);
    } catch (const std::exception& error) {
        qWarning() << "self-check: unusable display address" << address << error.what();
        _finder->startBroadcast();
        return;
    }
    _probe->start();
}

void LinkCheck::onConnected()
{
    if (_finished || _connected)
        return;
    _connected = true;
    add(CheckSteps::connected(_displayAddress, _displayPort));
}

void LinkCheck::onConnectFailed()
{
    if (_finished)
        return;
    qDebug().noquote() << "self-check: no connection to" << _displayAddress << _displayPort << "- discovery again";
    // As the program does: discovery again, and the next answer is tried anew.
    _finder->startBroadcast();
}

void LinkCheck::onHeartbeatAnswered()
{
    if (_finished)
        return;
    // The first heartbeat answer ends the check; later ones find it finished.
    add(CheckSteps::heartbeatAnswered());
    finish();
}

void LinkCheck::onDeadline()
{
    if (_finished)
        return;
    // A last look counts a MAC or FindHost that arrived since the previous tick, and may itself
    // end the check.
    look();
    if (_finished)
        return;
    const std::chrono::seconds waited = _options.budget;
    // The stages are tried in order and the first one not reached is the verdict: an open port
    // with a MAC, FindHost sent and no answer gives findHostNotAnswered. A port that never opened
    // and reported no fault gets an empty reason.
    if (!_serialOpen)
        add(CheckSteps::serialNotOpened(SerialLink::devicePath(_settings.serialPort()), QString()));
    else if (!_macKnown && !_serialFault.isEmpty())
        add(CheckSteps::serialNotOpened(SerialLink::devicePath(_settings.serialPort()), _serialFault));
    else if (!_macKnown)
        add(CheckSteps::macNotAnswered(_settings.serialPort(), waited));
    else if (!_displayAnswered && !_findHostSent)
        add(CheckSteps::findHostNotSent(targets(), _options.udpPort, _finder->isBound()));
    else if (!_displayAnswered)
        add(CheckSteps::findHostNotAnswered(targets(), _settings.broadcastPort(), _options.udpPort, waited));
    else if (!_connected)
        add(CheckSteps::notConnected(_displayAddress, _displayPort, waited));
    else
        add(CheckSteps::heartbeatNotAnswered(waited));
    finish();
}

void LinkCheck::add(const CheckStep& step)
{
    _report.steps.push_back(step);
    qDebug().noquote() << "self-check:" << checkLine(step);
    emit stepDone(step);
}

void LinkCheck::finish()
{
    // Set first, so the queued callbacks and timer events that still arrive return at once.
    _finished = true;
    stopAll();
    // The result comes from the steps alone; only for Linked does the summary name the display and
    // the time.
    _report.result = firstFailure(_report.steps);
    _report.summary = _report.result == CheckResult::Linked
        ? QStringLiteral("linked to the display at %1:%2 in %3 s").arg(_displayAddress).arg(_displayPort).arg(elapsed().count())
        : resultName(_report.result);
    emit finished(_report.result);
}

void LinkCheck::stopAll()
{
    _look.stop();
    _deadline.stop();
    if (_probe)
        _probe->stopAndWait();
    if (_finder)
        _finder->shutdown();
    if (_serial)
        _serial->stop();
}

QString LinkCheck::targets() const
{
    return CheckSteps::targetList(_finder->broadcastTargets(), _settings.broadcastPort());
}

std::chrono::seconds LinkCheck::elapsed() const
{
    // Rounds up to whole seconds: 1001 ms gives (1001 + 999) / 1000 = 2 s, and exactly 1000 ms
    // gives 1 s.
    return std::chrono::seconds((_clock.elapsed() + 999) / 1000);
}
