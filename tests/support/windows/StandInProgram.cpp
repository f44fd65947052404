// stand-in-program.exe: a program for the Windows tests of closing running copies and of
// installing over files in use. It runs until it is ended:
//   --hold FILE        keeps FILE open with no sharing (Wine does not lock a running program's
//                      files, so this is how a test makes a file that cannot be replaced)
//   --quit-on-request  ends with 0 when its quit event is set, as the program does
//   --ready FILE       writes FILE once the above are in place, for the test to wait on
#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <string>

#include "quit_request.h"

int main()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    HANDLE quit = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE held = INVALID_HANDLE_VALUE;
    std::wstring ready;
    bool listen = false;
    for (int i = 1; i < count; ++i) {
        const std::wstring argument = arguments[i];
        if (argument == L"--hold" && i + 1 < count) {
            held = CreateFileW(arguments[++i], GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (held == INVALID_HANDLE_VALUE)
                return 2;
        } else if (argument == L"--ready" && i + 1 < count) {
            ready = arguments[++i];
        } else if (argument == L"--quit-on-request") {
            listen = true;
        } else {
            return 2;
        }
    }
    std::unique_ptr<platform::QuitRequestListener> listener;
    if (listen) {
        listener = std::make_unique<platform::QuitRequestListener>([quit] { SetEvent(quit); });
        if (!listener->listening())
            return 3;
    }
    if (!ready.empty()) {
        HANDLE marker = CreateFileW(ready.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (marker == INVALID_HANDLE_VALUE)
            return 4;
        CloseHandle(marker);
    }
    WaitForSingleObject(quit, INFINITE);
    if (held != INVALID_HANDLE_VALUE)
        CloseHandle(held);
    LocalFree(arguments);
    return 0;
}
