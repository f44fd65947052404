#pragma once

#include <QString>

namespace corvane::test {

// Points HOME, XDG folders, the application folder and the runtime folder of this test
// process at a fresh temporary tree, so no test reads or writes the user's real files.
// Called by the shared test mains before the application object exists.
void isolateProcess();

// Sets a variable of this process (a null value removes it) so that Qt, the C runtime and the
// system's own calls all see it, whatever letters it holds.
void setVariable(const char* name, const QString& value);

// Root of the temporary tree made by isolateProcess().
QString isolatedRoot();

// The application folder (CORVANE_APP_DIR) of this test process.
QString appDir();

// Writes settings.ini into folder: discovery to 127.0.0.1 only, no per-adapter broadcasts,
// and a serial port that is either the given device (a pty the test made) or idleSerialPort().
void writeLoopbackSettings(const QString& folder, const QString& serialPort = QString(),
                           int broadcastPort = 61234);
// A pty of this process whose other end nobody reads or answers: a serial line with a silent
// board, so no test reaches a real port and none sees the hint of a port that will not open.
QString idleSerialPort();
QString unopenableSerialPort();

// Stand-ins for xdg-open, systemctl, flatpak, snap, gio and kioclient5 are first on PATH;
// each appends its arguments (tab-separated, one line per call) to standInLog(name). A fifo
// standInLog(name) + ".hold" keeps each call running until a line is written to it, and a file
// standInLog(name) + ".status" holds the exit status the calls give (0 without it).
void installStandIns();
QString standInLog(const QString& program);

} // namespace corvane::test
