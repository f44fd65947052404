#pragma once

#include <QObject>

// Ends the event loop on SIGINT or SIGTERM. The handler only writes to a pipe; the quit
// itself happens in the event loop, where it is safe.
class QuitOnSignal : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignal(QObject* parent = nullptr);
};
