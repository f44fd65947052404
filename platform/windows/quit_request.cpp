#include "quit_request.h"

#include "wide.h"

#include <thread>

#include <windows.h>
#include <sddl.h>

namespace platform {
namespace {
// Protected (no inherited entries): SYSTEM and Administrators may do anything with the event,
// nobody else may open it. The copy that creates it holds a handle with full access regardless.
constexpr wchar_t quitEventSecurity[] = L"D:P(A;;GA;;;SY)(A;;GA;;;BA)";
} // namespace

std::string quitEventName(unsigned long processId)
{
    return "Global\\Corvane assistant quit " + std::to_string(processId);
}

struct QuitRequestListener::Native {
    std::string name;
    HANDLE event = nullptr;
    HANDLE stop = nullptr;
    std::thread waiter;
};

QuitRequestListener::QuitRequestListener(std::function<void()> onRequest)
    : _native(std::make_unique<Native>())
{
    _native->name = quitEventName(GetCurrentProcessId());
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(quitEventSecurity, SDDL_REVISION_1, &descriptor, nullptr))
        return;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    // Auto-reset: each request is taken once.
    HANDLE event = CreateEventW(&attributes, FALSE, FALSE, wide::fromUtf8(_native->name).c_str());
    const DWORD created = GetLastError();
    LocalFree(descriptor);
    if (!event)
        return;
    // An event made by someone else before this copy started could carry any security: refuse it.
    if (created == ERROR_ALREADY_EXISTS) {
        CloseHandle(event);
        return;
    }
    _native->stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!_native->stop) {
        CloseHandle(event);
        return;
    }
    _native->event = event;
    _native->waiter = std::thread([event, stop = _native->stop, onRequest = std::move(onRequest)] {
        const HANDLE handles[] = {event, stop};
        while (WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0) {
            if (onRequest)
                onRequest();
        }
    });
}

QuitRequestListener::~QuitRequestListener()
{
    if (_native->waiter.joinable()) {
        SetEvent(_native->stop);
        _native->waiter.join();
    }
    if (_native->event)
        CloseHandle(_native->event);
    if (_native->stop)
        CloseHandle(_native->stop);
}

bool QuitRequestListener::listening() const
{
    return _native->event != nullptr;
}

std::string QuitRequestListener::channel() const
{
    return _native->name;
}

} // namespace platform
