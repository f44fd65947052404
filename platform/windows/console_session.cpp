#include "console_session.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <windows.h>
#include <wtsapi32.h>

namespace platform {
namespace {
constexpr wchar_t kWindowClass[] = L"CorvaneAssistantConsoleSession";
// WTSGetActiveConsoleSessionId while a session is being attached to or detached from the console.
constexpr DWORD kNoConsoleSession = 0xFFFFFFFF;
} // namespace

// The session messages arrive on a message-only window that runs on a thread of its own, so they
// are taken whatever the program's own thread is doing.
struct ConsoleSession::Native {
    ChangeHandler onChange;
    DWORD ownSession = 0;
    std::atomic<bool> active{true};
    std::thread thread;
    std::atomic<DWORD> threadId{0};
    HANDLE stopping = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    mutable std::mutex sourceLock;
    std::string source;

    ~Native() { CloseHandle(stopping); }

    void setSource(std::string text)
    {
        std::lock_guard lock(sourceLock);
        source = std::move(text);
    }

    void update(bool now)
    {
        if (active.exchange(now) != now && onChange)
            onChange(now);
    }

    // The console's session decides; while the console changes hands it has none for a moment,
    // and the state stays as it was until the message that ends the change.
    void recompute()
    {
        const DWORD console = WTSGetActiveConsoleSessionId();
        if (console != kNoConsoleSession)
            update(console == ownSession);
    }

    void sessionChanged(WPARAM event, LPARAM session)
    {
        // Registered for this session only: connecting and disconnecting are about this session.
        if (event == WTS_CONSOLE_CONNECT && DWORD(session) == ownSession)
            update(true);
        else if (event == WTS_CONSOLE_DISCONNECT && DWORD(session) == ownSession)
            update(false);
        else
            recompute();
    }

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_WTSSESSION_CHANGE) {
            if (auto* self = reinterpret_cast<Native*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
                self->sessionChanged(wParam, lParam);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    // After a failed registration. Very early in a logon the session services may not run yet:
    // their ready event is awaited (or the end of the watch) and the call made again.
    bool registerLater(HWND window, DWORD error)
    {
        if (error != RPC_S_INVALID_BINDING) {
            setSource("session changes cannot be followed (WTSRegisterSessionNotification error "
                      + std::to_string(error) + ")");
            return false;
        }
        HANDLE ready = OpenEventW(SYNCHRONIZE, FALSE, L"Global\\TermSrvReadyEvent");
        if (!ready)
            return false;
        const HANDLE events[] = {ready, stopping};
        const bool servicesUp = WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0;
        CloseHandle(ready);
        if (!servicesUp || !WTSRegisterSessionNotification(window, NOTIFY_FOR_THIS_SESSION))
            return false;
        recompute();
        return true;
    }

    // The window's thread: made, registered (made is set once the first try is over) and run
    // until the watch ends.
    void run(HANDLE made)
    {
        threadId = GetCurrentThreadId();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = windowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kWindowClass;
        RegisterClassW(&windowClass); // a second registration in one process fails harmlessly
        HWND window = CreateWindowExW(0, kWindowClass, L"Corvane assistant console session", 0, 0, 0, 0, 0,
                                      HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
        if (!window) {
            setSource("session changes cannot be followed (no message window, error " + std::to_string(GetLastError())
                      + ")");
            SetEvent(made);
            return;
        }
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        bool registered = WTSRegisterSessionNotification(window, NOTIFY_FOR_THIS_SESSION);
        const DWORD error = registered ? 0 : GetLastError();
        SetEvent(made);
        if (!registered)
            registered = registerLater(window, error);
        MSG message;
        while (WaitForSingleObject(stopping, 0) != WAIT_OBJECT_0 && GetMessageW(&message, nullptr, 0, 0) > 0)
            DispatchMessageW(&message);
        if (registered)
            WTSUnRegisterSessionNotification(window);
        DestroyWindow(window);
    }
};

ConsoleSession::ConsoleSession(ChangeHandler onChange, const SessionContext&)
    : _native(std::make_unique<Native>())
{
    Native& n = *_native;
    n.onChange = std::move(onChange);
    if (!ProcessIdToSessionId(GetCurrentProcessId(), &n.ownSession)) {
        n.setSource("this process's session is not known (error " + std::to_string(GetLastError())
                    + "): the session counts as active");
        return;
    }
    HANDLE made = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    n.thread = std::thread([&n, made] { n.run(made); });
    WaitForSingleObject(made, INFINITE);
    CloseHandle(made);
    // Read after registering, so a change between the two is not missed.
    const DWORD console = WTSGetActiveConsoleSessionId();
    n.active = console == n.ownSession;
    std::lock_guard lock(n.sourceLock);
    if (n.source.empty())
        n.source = "Windows session " + std::to_string(n.ownSession) + ", console session "
            + (console == kNoConsoleSession ? std::string("none") : std::to_string(console));
}

ConsoleSession::~ConsoleSession()
{
    Native& n = *_native;
    if (!n.thread.joinable())
        return;
    SetEvent(n.stopping);
    PostThreadMessageW(n.threadId, WM_QUIT, 0, 0);
    n.thread.join();
}

bool ConsoleSession::active() const
{
    return _native->active.load();
}

std::string ConsoleSession::source() const
{
    std::lock_guard lock(_native->sourceLock);
    return _native->source;
}

} // namespace platform
