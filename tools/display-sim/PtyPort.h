#pragma once

#include <QByteArray>
#include <QString>

#include "SerialLine.h"

class QSocketNotifier;

// The display's end of a serial line: a pty master whose slave the PC program opens as its port.
// The slave is held open in raw mode so bytes pass unchanged before the PC opens it and the
// master never sees a hang-up while no one else has it open.
class PtyPort : public SerialLine {
    Q_OBJECT
public:
    explicit PtyPort(QObject* parent = nullptr);
    ~PtyPort() override;

    // Creates the pair; with linkPath, also a symbolic link to the slave there.
    bool open(const QString& linkPath = QString());
    QString slavePath() const { return _slavePath; }
    QString errorString() const { return _error; }
    QString kind() const override { return QStringLiteral("pty"); }
    QString path() const override { return _slavePath; }
    void write(const QByteArray& bytes) override;

private:
    void onReadable();
    bool fail(const QString& what);

    int _master = -1;
    int _slave = -1;
    QString _slavePath;
    QString _linkPath;
    QString _error;
    QSocketNotifier* _notifier = nullptr;
};
