#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The name of the event through which an installer asks the copy running as processId to end:
// one event per copy, in the namespace that every session shares (Windows).
std::string quitEventName(unsigned long processId);

// Lets an installer or the package's removal ask this running copy to end as Exit does. On Windows
// the copy's own event (quitEventName of this process), which only Administrators and SYSTEM may
// set; on Linux SIGTERM. onRequest runs on a thread of the listener's own, once per request, and
// never after the listener has gone. One listener per process.
class QuitRequestListener {
public:
    explicit QuitRequestListener(std::function<void()> onRequest);
    ~QuitRequestListener();
    QuitRequestListener(const QuitRequestListener&) = delete;
    QuitRequestListener& operator=(const QuitRequestListener&) = delete;

    // False when the channel could not be made (the event's name was taken, no signal pipe).
    bool listening() const;

    // What it listens on, for messages: the event's name, or the signal's.
    std::string channel() const;

    struct Native;

private:
    std::unique_ptr<Native> _native;
};

} // namespace platform
