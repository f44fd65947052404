#include "single_instance.h"

#include "wide.h"

#include <atomic>
#include <thread>

#include <winsock2.h>
#include <windows.h>

namespace platform {
namespace {
constexpr UINT wakeUpMessage = WM_USER + 4; // 1028
constexpr wchar_t windowClass[] = L"CorvaneAssistantWakeUp";
// How long the message window waits for the program to take a wake-up before it answers "no".
constexpr DWORD answerWait = 10000;
} // namespace

// The message window runs on its own thread, so a wake-up is taken even while the program's
// own thread is busy; it hands the wake-up over through a loopback datagram, which the program
// sees on listeningDescriptor(), and answers once serveOne has run the wake handler.
struct SingleInstance::Native {
    HANDLE mutex = nullptr;
    bool winsock = false;
    SOCKET receiver = INVALID_SOCKET;
    SOCKET sender = INVALID_SOCKET;
    HANDLE answered = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HANDLE stopping = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::wstring title;
    std::thread windowThread;
    std::atomic<DWORD> windowThreadId{0};

    ~Native()
    {
        SetEvent(stopping);
        if (windowThread.joinable()) {
            PostThreadMessageW(windowThreadId, WM_QUIT, 0, 0);
            windowThread.join();
        }
        if (receiver != INVALID_SOCKET)
            closesocket(receiver);
        if (sender != INVALID_SOCKET)
            closesocket(sender);
        if (winsock)
            WSACleanup();
        if (mutex)
            CloseHandle(mutex);
        CloseHandle(answered);
        CloseHandle(stopping);
    }

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != wakeUpMessage)
            return DefWindowProcW(window, message, wParam, lParam);
        auto* self = reinterpret_cast<Native*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!self)
            return 0;
        ResetEvent(self->answered);
        const char wake = 'w';
        if (send(self->sender, &wake, 1, 0) != 1)
            return 0;
        const HANDLE events[] = {self->answered, self->stopping};
        return WaitForMultipleObjects(2, events, FALSE, answerWait) == WAIT_OBJECT_0 ? 1 : 0;
    }

    bool openChannel()
    {
        WSADATA data;
        winsock = WSAStartup(MAKEWORD(2, 2), &data) == 0;
        if (!winsock)
            return false;
        receiver = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
        sender = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
        if (receiver == INVALID_SOCKET || sender == INVALID_SOCKET)
            return false;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int length = sizeof address;
        u_long nonBlocking = 1;
        return bind(receiver, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && getsockname(receiver, reinterpret_cast<sockaddr*>(&address), &length) == 0
            && connect(sender, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ioctlsocket(receiver, FIONBIO, &nonBlocking) == 0;
    }

    // Creates the window on its own thread; true once it exists.
    bool openWindow()
    {
        HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        std::atomic<bool> created{false};
        windowThread = std::thread([this, ready, &created] {
            windowThreadId = GetCurrentThreadId();
            WNDCLASSW windowClassInfo{};
            windowClassInfo.lpfnWndProc = windowProcedure;
            windowClassInfo.hInstance = GetModuleHandleW(nullptr);
            windowClassInfo.lpszClassName = windowClass;
            RegisterClassW(&windowClassInfo); // a second registration in one process fails harmlessly
            HWND window = CreateWindowExW(0, windowClass, title.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                          windowClassInfo.hInstance, nullptr);
            if (window)
                SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
            created = window != nullptr;
            SetEvent(ready);
            if (!window)
                return;
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) > 0)
                DispatchMessageW(&message);
            DestroyWindow(window);
        });
        WaitForSingleObject(ready, INFINITE);
        CloseHandle(ready);
        return created;
    }
};

SingleInstance::SingleInstance(const std::string& applicationName, const std::string&)
    : _socketPath(applicationName)
    , _native(std::make_shared<Native>())
{
    _native->title = wide::fromUtf8(applicationName);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim()
{
    if (_native->mutex)
        return Claim::Primary;
    const std::wstring name = L"Local\\" + _native->title + L" single instance";
    // The mutex's existence is the claim; it goes with the last handle, also when a copy dies.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    if (!mutex)
        return Claim::Unavailable;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return Claim::AnotherCopyRuns;
    }
    _native->mutex = mutex;
    return becomePrimary() ? Claim::Primary : Claim::Unavailable;
}

bool SingleInstance::becomePrimary()
{
    if (!_native->openChannel() || !_native->openWindow())
        return false;
    _listenFd = static_cast<int>(_native->receiver);
    return true;
}

bool SingleInstance::wakeRunningCopy(std::chrono::milliseconds answerTimeout)
{
    HWND window = FindWindowExW(HWND_MESSAGE, nullptr, windowClass, _native->title.c_str());
    if (!window)
        return false;
    // This copy is the one the user just started, so it may hand the right to come to the
    // front on; without it the foreground lock leaves the running copy's window behind others.
    DWORD runningCopy = 0;
    if (GetWindowThreadProcessId(window, &runningCopy) && runningCopy != 0)
        AllowSetForegroundWindow(runningCopy);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, wakeUpMessage, 0, 0, SMTO_ABORTIFHUNG,
                               static_cast<UINT>(answerTimeout.count()), &answer)
        && answer == 1;
}

bool SingleInstance::serveOne(const std::function<void()>& onWake)
{
    if (_native->receiver == INVALID_SOCKET)
        return false;
    char wake = 0;
    if (recv(_native->receiver, &wake, 1, 0) != 1)
        return false;
    if (onWake)
        onWake();
    SetEvent(_native->answered);
    return true;
}

} // namespace platform
