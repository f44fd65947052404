// netsh.exe stand-in for the installer test under Wine (which runs it in place of its own with
// WINEDLLOVERRIDES=netsh.exe=n): appends its command line, without the program's name, as one
// UTF-8 line to netsh-calls.log beside itself and answers as netsh does.
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    std::wstring line = GetCommandLineW();
    // The program's name ends at the closing quote when quoted, else at the first blank.
    std::size_t end = line.empty() ? 0 : line.front() == L'"' ? line.find(L'"', 1) : line.find(L' ');
    line = end == std::wstring::npos ? std::wstring() : line.substr(end + 1);
    const auto start = line.find_first_not_of(L' ');
    line = start == std::wstring::npos ? std::wstring() : line.substr(start);

    wchar_t self[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring log(self, n);
    log = log.substr(0, log.find_last_of(L'\\') + 1) + L"netsh-calls.log";

    const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), int(line.size()), nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), int(line.size()), text.data(), size, nullptr, nullptr);
    text += "\n";
    HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
    std::puts("Ok.");
    return 0;
}
