#include "single_instance.h"

#include "wide.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include <winsock2.h>
#include <windows.h>

namespace platform {
namespace {
constexpr UINT wakeUpMessage = WM_USER + 4; // 1028
constexpr wchar_t windowClass[] = L"CorvaneAssistantWakeUp";
// How long the message window waits for the program to take a wake-up before it answers "no".
constexpr DWORD answerWait = 10000;

// The state question and its answer travel as WM_COPYDATA, told apart from any other copy data
// by these tags: the question to the running copy's window, which answers the asking window.
constexpr ULONG_PTR stateQuestionTag = 0x43565351; // "CVSQ"
constexpr ULONG_PTR stateAnswerTag = 0x43565341;   // "CVSA"
constexpr wchar_t answerWindowClass[] = L"CorvaneAssistantStateAnswer";
// A state answer is a few lines; anything longer is not one.
constexpr DWORD maxStateAnswer = 64 * 1024;

// What the asking copy's window collects while it waits for the answer.
struct PendingAnswer {
    HWND from = nullptr;
    std::optional<std::string> text;
};

LRESULT CALLBACK answerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COPYDATA)
        return DefWindowProcW(window, message, wParam, lParam);
    auto* pending = reinterpret_cast<PendingAnswer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!pending || !data || data->dwData != stateAnswerTag || reinterpret_cast<HWND>(wParam) != pending->from
        || data->cbData > maxStateAnswer || (data->cbData > 0 && !data->lpData))
        return FALSE;
    pending->text = std::string(static_cast<const char*>(data->lpData), data->cbData);
    return TRUE;
}

// Only a window made by askRunningCopyState is given the answer.
bool isAnswerWindow(HWND window)
{
    wchar_t name[64] = {};
    return window && IsWindow(window) && GetClassNameW(window, name, 64) > 0
        && std::wstring(name) == answerWindowClass;
}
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
    // The program's answer to the last state question, handed from serveOne to the window thread.
    std::mutex stateLock;
    std::string stateAnswer;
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

    // Hands a request to the program's thread through the loopback datagram and waits until
    // serveOne has dealt with it; false when the program did not take it in time.
    bool handOver(char request)
    {
        ResetEvent(answered);
        if (send(sender, &request, 1, 0) != 1)
            return false;
        const HANDLE events[] = {answered, stopping};
        return WaitForMultipleObjects(2, events, FALSE, answerWait) == WAIT_OBJECT_0;
    }

    LRESULT answerStateQuestion(HWND window, HWND asker)
    {
        if (!isAnswerWindow(asker) || !handOver('s'))
            return FALSE;
        std::string text;
        {
            std::lock_guard lock(stateLock);
            text.swap(stateAnswer);
        }
        if (text.empty())
            return FALSE;
        COPYDATASTRUCT answer{stateAnswerTag, DWORD(text.size()), text.data()};
        DWORD_PTR taken = 0;
        return SendMessageTimeoutW(asker, WM_COPYDATA, reinterpret_cast<WPARAM>(window),
                                   reinterpret_cast<LPARAM>(&answer), SMTO_ABORTIFHUNG, answerWait, &taken)
                && taken == TRUE
            ? TRUE
            : FALSE;
    }

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<Native*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == wakeUpMessage)
            return self && self->handOver('w') ? 1 : 0;
        if (message == WM_COPYDATA) {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (!self || !data || data->dwData != stateQuestionTag)
                return FALSE;
            return self->answerStateQuestion(window, reinterpret_cast<HWND>(wParam));
        }
        return DefWindowProcW(window, message, wParam, lParam);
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

std::optional<std::string> SingleInstance::askRunningCopyState(std::chrono::milliseconds answerTimeout)
{
    HWND running = FindWindowExW(HWND_MESSAGE, nullptr, windowClass, _native->title.c_str());
    if (!running)
        return std::nullopt;
    WNDCLASSW answerClass{};
    answerClass.lpfnWndProc = answerWindowProcedure;
    answerClass.hInstance = GetModuleHandleW(nullptr);
    answerClass.lpszClassName = answerWindowClass;
    RegisterClassW(&answerClass); // a second registration in one process fails harmlessly
    HWND own = CreateWindowExW(0, answerWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, answerClass.hInstance,
                               nullptr);
    if (!own)
        return std::nullopt;
    PendingAnswer pending;
    pending.from = running;
    SetWindowLongPtrW(own, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&pending));
    // The running copy may run at a lower integrity level than an elevated asker: let its answer in.
    ChangeWindowMessageFilterEx(own, WM_COPYDATA, MSGFLT_ALLOW, nullptr);
    // Without SMTO_BLOCK this thread takes the answer sent to its window while it waits.
    COPYDATASTRUCT question{stateQuestionTag, 0, nullptr};
    DWORD_PTR answered = 0;
    const bool sent = SendMessageTimeoutW(running, WM_COPYDATA, reinterpret_cast<WPARAM>(own),
                                          reinterpret_cast<LPARAM>(&question), SMTO_ABORTIFHUNG,
                                          static_cast<UINT>(answerTimeout.count()), &answered)
        && answered == TRUE;
    DestroyWindow(own);
    if (!sent || !pending.text || pending.text->empty())
        return std::nullopt;
    return pending.text;
}

bool SingleInstance::serveOne(const std::function<void()>& onWake, const std::function<std::string()>& onStateQuestion)
{
    if (_native->receiver == INVALID_SOCKET)
        return false;
    char request = 0;
    if (recv(_native->receiver, &request, 1, 0) != 1)
        return false;
    if (request == 's') {
        std::string answer = onStateQuestion ? onStateQuestion() : std::string();
        if (answer.size() > maxStateAnswer)
            answer.clear();
        std::lock_guard lock(_native->stateLock);
        _native->stateAnswer = std::move(answer);
    } else if (onWake) {
        onWake();
    }
    SetEvent(_native->answered);
    return true;
}

} // namespace platform
