/*
 * Runs the display simulator headless as a child process on the given UDP port and pty, and splits
 * its stdout into a growing list of lines that the waits and queries scan by index. Lines arrive
 * only while Qt handles events, which eventually() does while it polls. Callers take lineCount()
 * before acting and pass it as from, so only later lines match.
 */
#include "SimulatedDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUdpSocket>

#include "Waiting.h"

bool eventually(const std::function<bool()>& condition, int timeoutMs)
{
    return corvane::test::waitFor(condition, timeoutMs);
}

// Binding to port 0 lets the system pick a free port, which is read back before the socket closes
// on return.
int freeUdpPort()
{
    QUdpSocket socket;
    socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return socket.localPort();
}

SimulatedDisplay::SimulatedDisplay(int udpPort, const QString& ptyLink)
{
    // Connected before start so no output is missed; readLines runs only when events are handled.
    QObject::connect(&_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.start(CORVANE_DISPLAY_SIM_PATH, {"--headless", "--no-frames", "--udp-port", QString::number(udpPort),
                                              "--link", ptyLink});
    // started() is true only if the process launched within 30 s and then printed a line beginning
    // "ready " within another 30 s.
    _started = _process.waitForStarted(30000) && waitForLine("ready ", 0, 30000) >= 0;
}

SimulatedDisplay::~SimulatedDisplay()
{
    corvane::test::stopProcess(_process);
}

void SimulatedDisplay::command(const QString& line)
{
    _process.write((line + '\n').toUtf8());
    _process.waitForBytesWritten(10000);
}

// A trailing fragment without a newline waits in _partial for the rest, so a line split across
// reads is stored once and whole. For example, reads "ab\nc" then "d\n" store "ab" then "cd".
void SimulatedDisplay::readLines()
{
    _partial += _process.readAllStandardOutput();
    int end;
    while ((end = _partial.indexOf('\n')) >= 0) {
        _lines << QString::fromUtf8(_partial.left(end));
        _partial.remove(0, end + 1);
    }
}

// Rescans from index from on each poll and records the first match; found stays -1 if the timeout
// passes.
int SimulatedDisplay::waitForLine(const QString& prefix, int from, int timeoutMs)
{
    int found = -1;
    eventually([&] {
        for (int i = from; i < _lines.size(); ++i)
            if (_lines[i].startsWith(prefix)) {
                found = i;
                return true;
            }
        return false;
    }, timeoutMs);
    return found;
}

// Handles no events, so it sees only lines already read.
QStringList SimulatedDisplay::linesStartingWith(const QString& prefix, int from) const
{
    QStringList result;
    for (int i = from; i < _lines.size(); ++i)
        if (_lines[i].startsWith(prefix))
            result << _lines[i];
    return result;
}

QStringList informationRequests()
{
    return {"GetAccentColor", "GetProductId", "GetOsVersion", "GetBoardSerial", "GetCpuName",
            "GetMemorySize", "GetDiskInfo", "GetMacAddress", "GetDnsServers", "GetCpuTemperature",
            "GetCpuUsage", "GetMemoryUsage", "GetDiskUsage", "GetNetSendRate", "GetNetReceiveRate"};
}
