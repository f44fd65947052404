#pragma once

#include <QObject>
#include <QString>

#include "SimEvent.h"

class DisplayEngine;
class QSocketNotifier;

// Without a window: prints every event as one flushed line on stdout and takes commands,
// one per line, on stdin:
//   open NAME      tap the launcher item NAME
//   info [CODE]    ask every information request, or the one named (GetCpuName)
//   sleep          ask the PC to sleep
//   drop           close the link
//   items          print the launcher
//   quit
class HeadlessConsole : public QObject {
    Q_OBJECT
public:
    HeadlessConsole(DisplayEngine& engine, bool showFrames, QObject* parent = nullptr);

    // Runs one command line; false with a printed reason when it cannot.
    bool execute(const QString& line);

    static void print(const QString& line);

private:
    void onEvent(const SimEvent& event);
    void onStdin();

    DisplayEngine& _engine;
    bool _showFrames;
    QSocketNotifier* _stdin = nullptr;
    QByteArray _pending;
};
