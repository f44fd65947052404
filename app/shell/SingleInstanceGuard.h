#pragma once

#include <QObject>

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

    QString rendezvous() const;

signals:
    // Raised on the GUI thread, before the waking copy gets its answer.
    void wakeUpRequested();

private:
    void serve();

    platform::SingleInstance _instance;
};
