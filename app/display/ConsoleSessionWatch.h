#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QTimer;
namespace platform {
class ConsoleSession;
}

// Whether this copy's session is the one at the console, the only one that may hold the display
// side. The system says so through the platform layer. With the environment variable
// CORVANE_SESSION_STATE_FILE naming a file, that file's content ("active" or "inactive") stands
// in for the system instead, so tests switch sessions without touching the machine's own.
class ConsoleSessionWatch : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kStateFileVariable = "CORVANE_SESSION_STATE_FILE";

    explicit ConsoleSessionWatch(QObject* parent = nullptr);
    ~ConsoleSessionWatch() override;

    bool isActive() const { return _active; }
    // Where the state comes from, for the log.
    QString source() const;

signals:
    // On this object's thread, once per change.
    void activeChanged(bool active);

private:
    void readStateFile();
    void setActive(bool active);

    bool _active = true;
    QString _stateFile;
    QTimer* _poll = nullptr;
    std::unique_ptr<platform::ConsoleSession> _system;
};
