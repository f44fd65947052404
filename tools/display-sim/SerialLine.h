#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The display's end of its serial line to the PC, whatever carries it: a pty this program makes
// (PtyPort) or a serial port it opens (ComPortLine).
class SerialLine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // "pty" for a pty this program made, "port" for a port it opened.
    virtual QString kind() const = 0;
    // The name the PC opens (the pty's slave) or the port this program opened.
    virtual QString path() const = 0;
    // Sends bytes to the PC; a line that cannot take them drops them, as a serial line would.
    virtual void write(const QByteArray& bytes) = 0;

signals:
    void bytesReceived(const QByteArray& bytes);
    // The line stopped working (the port's device went away); nothing more arrives on it.
    void lost(const QString& reason);
};

// Whether this system has ptys; without them the only serial line is a port (--serial).
bool systemHasPtys();
// The pty line; null with the reason in error when it cannot be made.
SerialLine* makePtyLine(const QString& linkPath, QObject* parent, QString& error);
