#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// display-sim --headless as a child process: its event lines collected, commands written to it.
class SimulatedDisplay {
public:
    SimulatedDisplay(int udpPort, const QString& ptyLink);
    ~SimulatedDisplay();

    bool started() const { return _started; }
    void command(const QString& line);

    // Waits (events processed) until a line starting with prefix has arrived after line index from;
    // returns its index or -1 after the timeout.
    int waitForLine(const QString& prefix, int from = 0, int timeoutMs = 90000);
    QStringList linesStartingWith(const QString& prefix, int from = 0) const;
    int lineCount() const { return _lines.size(); }
    QString transcript() const { return _lines.join('\n'); }

private:
    void readLines();

    QProcess _process;
    QStringList _lines;
    QByteArray _partial;
    bool _started = false;
};

// The display's information requests, named as its "info <request>: <answer>" lines name them.
QStringList informationRequests();

// Polls until the condition holds or the timeout passes, handling events meanwhile.
bool eventually(const std::function<bool()>& condition, int timeoutMs = 90000);

// A free UDP port on loopback at the time of asking.
int freeUdpPort();
