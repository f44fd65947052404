#pragma once

#include <QByteArray>
#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

#include "single_instance.h"

class QSocketNotifier;

// Keeps this copy the only one of the user: a later copy wakes this one and exits.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    // folder: where the rendezvous lives (the runtime folder by default).
    explicit SingleInstanceGuard(const QString& applicationName, const QString& folder = QString(),
                                 QObject* parent = nullptr);

    // True when another copy of this user runs. Otherwise this copy is the running one from now
    // on and raises wakeUpRequested when a later copy starts.
    bool anotherCopyRuns();

    // Sends the wake-up to the running copy and waits for its answer; false when none came.
    bool wakeRunningCopy();

    // After anotherCopyRuns(): the running copy's answer to the state question, or nothing when
    // none came in time (a copy from before the question never answers it).
    std::optional<QByteArray> askRunningCopyState(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // The running copy answers a later copy's state question with what answer returns, on the
    // GUI thread; without it the question is declined.
    void setStateAnswer(std::function<QByteArray()> answer);

    QString rendezvous() const;

signals:
    // Raised on the GUI thread, before the waking copy gets its answer.
    void wakeUpRequested();

private:
    void serve();

    platform::SingleInstance _instance;
    std::function<QByteArray()> _stateAnswer;
};
