#pragma once

#include <QObject>
#include <memory>

namespace platform {
class QuitRequestListener;
}

// A request from outside to end this copy (an installer updating or removing the program, the
// package's removal script): raised as quitRequested on the GUI thread, where the run's quit()
// ends the copy as Exit does.
class QuitRequests : public QObject {
    Q_OBJECT
public:
    explicit QuitRequests(QObject* parent = nullptr);
    ~QuitRequests() override;

    bool listening() const;

signals:
    void quitRequested();

private:
    std::unique_ptr<platform::QuitRequestListener> _listener;
};
