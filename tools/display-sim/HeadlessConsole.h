#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "SimEvent.h"

class DisplayEngine;
class StdinReader;

// Prints every event as one flushed line on stdout and takes commands, one per line, on stdin:
//   open NAME      tap the launcher item NAME
//   info [CODE]    ask every information request, or the one named (GetCpuName)
//   sleep          ask the PC to sleep
//   drop           close the link
//   items          print the launcher
//   screenshot PATH         save the window as a PNG (with a window only)
//   screenshot-screen PATH  save the whole screen
//   quit
class HeadlessConsole : public QObject {
    Q_OBJECT
public:
    HeadlessConsole(DisplayEngine& engine, bool showFrames, QObject* parent = nullptr);

    // Runs one command line; false with a printed reason when it cannot.
    bool execute(const QString& line);

    static void print(const QString& line);

    // Saves a picture of the window (wholeScreen false) or of the screen; false when it cannot.
    using Screenshooter = std::function<bool(const QString& path, bool wholeScreen)>;
    void setScreenshooter(Screenshooter shooter) { _screenshooter = std::move(shooter); }

private:
    void onEvent(const SimEvent& event);
    void onStdin(const QByteArray& bytes);

    DisplayEngine& _engine;
    bool _showFrames;
    StdinReader* _stdin = nullptr;
    QByteArray _pending;
    Screenshooter _screenshooter;
};
