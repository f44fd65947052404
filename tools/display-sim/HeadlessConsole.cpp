/*
 * Connects a DisplayEngine to plain text streams: each engine event becomes one line on stdout,
 * frame events only when showFrames is set, and each complete line read from stdin runs as a
 * command through execute(). Commands call the engine's request methods, and any that returns
 * false is printed as not connected.
 */
#include "HeadlessConsole.h"

#include <QCoreApplication>

#include <cstdio>

#include "DisplayEngine.h"
#include "InfoRequests.h"
#include "StdinReader.h"

HeadlessConsole::HeadlessConsole(DisplayEngine& engine, bool showFrames, QObject* parent)
    : QObject(parent)
    , _engine(engine)
    , _showFrames(showFrames)
{
    connect(&engine, &DisplayEngine::event, this, &HeadlessConsole::onEvent);
    // At the end of input the program keeps running until --for, quit or a signal ends it.
    _stdin = new StdinReader(this);
    connect(_stdin, &StdinReader::bytesRead, this, &HeadlessConsole::onStdin);
}

void HeadlessConsole::print(const QString& line)
{
    // Flushed after every line so a program reading the pipe sees each event as it happens.
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void HeadlessConsole::onEvent(const SimEvent& event)
{
    if (event.kind == SimEvent::Frame && !_showFrames)
        return;
    print(event.line);
}

void HeadlessConsole::onStdin(const QByteArray& bytes)
{
    // Input arrives in arbitrary chunks; bytes after the last newline wait in _pending for the
    // next chunk.
    _pending.append(bytes);
    int end;
    while ((end = _pending.indexOf('\n')) >= 0) {
        // trimmed() also strips a trailing carriage return, so CRLF input works; blank lines are
        // skipped.
        const QString line = QString::fromUtf8(_pending.left(end)).trimmed();
        _pending.remove(0, end + 1);
        if (!line.isEmpty())
            execute(line);
    }
}

bool HeadlessConsole::execute(const QString& line)
{
    const int space = line.indexOf(' ');
    const QString command = space < 0 ? line : line.left(space);
    // Only the first space splits, so "open My App" gives the argument "My App".
    const QString argument = space < 0 ? QString() : line.mid(space + 1).trimmed();
    bool done = false;
    // "open" without a name falls through to the unknown-command branch.
    if (command == "open" && !argument.isEmpty()) {
        done = _engine.openApp(argument);
    } else if (command == "info") {
        if (argument.isEmpty()) {
            done = _engine.requestAllInfo();
        } else {
            for (const InfoRequest& request : infoRequests())
                if (const std::string_view name = commandName(request.code);
                    QString::fromLatin1(name.data(), int(name.size())) == argument)
                    done = _engine.requestInfo(request.code);
            // An unknown name while connected gets its own error; when not connected it falls
            // through to the not-connected message below.
            if (!done && _engine.isConnected()) {
                print("error no information request is named " + argument);
                return false;
            }
        }
    } else if (command == "sleep") {
        done = _engine.requestSleep();
    } else if (command == "drop") {
        done = _engine.dropLink();
    } else if (command == "items") {
        QStringList names;
        for (const QString& name : _engine.launcher().fullNames())
            names << '"' + name + '"';
        print(QStringLiteral("launcher %1 items: %2").arg(names.size()).arg(names.join(", ")));
        return true;
    } else if ((command == "screenshot" || command == "screenshot-screen") && !argument.isEmpty()) {
        // Without a screenshooter, as in a run without a window, the command fails.
        if (!_screenshooter || !_screenshooter(argument, command == "screenshot-screen")) {
            print("error cannot save a screenshot to " + argument);
            return false;
        }
        print("screenshot " + argument);
        return true;
    } else if (command == "quit") {
        QCoreApplication::quit();
        return true;
    } else {
        print("error unknown command: " + line);
        return false;
    }
    if (!done)
        print("error not connected: " + line);
    return done;
}
