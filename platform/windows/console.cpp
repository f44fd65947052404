#include "console.h"

#include "wide.h"

#include <windows.h>

namespace platform::console {
namespace {

bool writeAll(HANDLE handle, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD put = 0;
        const DWORD chunk = bytes.size() - done > MAXDWORD ? MAXDWORD : DWORD(bytes.size() - done);
        if (!WriteFile(handle, bytes.data() + done, chunk, &put, nullptr) || put == 0)
            return false;
        done += put;
    }
    return true;
}

bool writeConsole(HANDLE console, const std::wstring& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        DWORD put = 0;
        const DWORD chunk = text.size() - done > 16384 ? 16384 : DWORD(text.size() - done);
        if (!WriteConsoleW(console, text.data() + done, chunk, &put, nullptr) || put == 0)
            return false;
        done += put;
    }
    return true;
}

// A handle the program was really given: a program started without redirection gets none (null),
// and a handle that is not open reads as of unknown type with an error.
bool isUsable(HANDLE handle)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    SetLastError(NO_ERROR);
    return GetFileType(handle) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
}

bool writeToStandardHandle(Stream stream, const std::string& text)
{
    const HANDLE handle = GetStdHandle(stream == Stream::Error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (!isUsable(handle))
        return false;
    // A console takes UTF-16 and shows every letter; a file or pipe gets the UTF-8 bytes.
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode))
        return writeConsole(handle, wide::fromUtf8(text));
    return writeAll(handle, text);
}

bool writeToParentConsole(const std::string& text)
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    bool written = false;
    if (console != INVALID_HANDLE_VALUE) {
        // The command prompt does not wait for a windowed program and has shown its prompt
        // already: the program's first text starts on a line of its own.
        static bool started = false;
        written = writeConsole(console, (started ? L"" : L"\r\n") + wide::fromUtf8(text));
        started = started || written;
        CloseHandle(console);
    }
    FreeConsole();
    return written;
}

} // namespace

Destination writeToStreams(Stream stream, const std::string& text)
{
    if (writeToStandardHandle(stream, text))
        return Destination::StandardStream;
    if (writeToParentConsole(text))
        return Destination::ParentConsole;
    return Destination::Nowhere;
}

Destination write(Stream stream, const std::string& text, const std::string& title)
{
    if (const Destination streamed = writeToStreams(stream, text); streamed != Destination::Nowhere)
        return streamed;
    const UINT icon = stream == Stream::Error ? MB_ICONERROR : MB_ICONINFORMATION;
    if (MessageBoxW(nullptr, wide::fromUtf8(text).c_str(), wide::fromUtf8(title).c_str(),
                    MB_OK | icon | MB_SETFOREGROUND) != 0)
        return Destination::MessageDialog;
    return Destination::Nowhere;
}

} // namespace platform::console
