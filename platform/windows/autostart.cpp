/*
 * Manages the program's entry under the current user's Run key. registerAutostart writes the
 * executable path as the value named after the application, only when the stored text differs.
 * removeEarlierAutostart reads each string value and extracts the program its command starts,
 * expanding expandable values. It then deletes those entries with the same file name in a folder
 * named after the application that point somewhere other than the current executable. The helpers
 * do the reading, parsing and comparing for that scan.
 */
#include "autostart.h"

#include "wide.h"

#include <iterator>
#include <utility>

#include <windows.h>

namespace platform {
namespace {
constexpr wchar_t runKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Two calls: the first gets the type and byte size, the second the data. Any other type or any
// failure yields empty text, which registerAutostart then treats as differing from the command.
std::wstring readValue(HKEY key, const std::wstring& name)
{
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS
        || (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    // One zero-filled character beyond the reported size keeps data stored without a terminator
    // ended; the resize below then cuts at the first zero.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size)
        != ERROR_SUCCESS)
        return {};
    value.resize(wcsnlen(value.c_str(), value.size()));
    return value;
}

// The program a Run command starts: the quoted part, else everything up to ".exe", else all.
std::wstring commandProgram(std::wstring command)
{
    const auto start = command.find_first_not_of(L" \t");
    if (start == std::wstring::npos)
        return {};
    command.erase(0, start);
    if (command.front() == L'"') {
        // An unclosed quote takes the rest of the text.
        const auto end = command.find(L'"', 1);
        return command.substr(1, end == std::wstring::npos ? std::wstring::npos : end - 1);
    }
    // The lowercase copy only locates the extension; the original case is returned. For
    // C:\Apps\TOOL.EXE -q the result is C:\Apps\TOOL.EXE, and for "C:\Apps\tool.exe" --quiet it is
    // C:\Apps\tool.exe.
    std::wstring lower = command;
    CharLowerBuffW(lower.data(), DWORD(lower.size()));
    const auto exe = lower.find(L".exe");
    return exe == std::wstring::npos ? command : command.substr(0, exe + 4);
}

std::wstring expanded(const std::wstring& text)
{
    // The first call gives the size including the terminator. If either call fails, or the result
    // outgrew the buffer between calls, the text is returned unexpanded.
    const DWORD size = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    if (size == 0)
        return text;
    std::wstring result(size, L'\0');
    const DWORD n = ExpandEnvironmentStringsW(text.c_str(), result.data(), size);
    if (n == 0 || n > size)
        return text;
    // n counts the terminator, which is cut.
    result.resize(n - 1);
    return result;
}

bool sameText(const std::wstring& a, const std::wstring& b)
{
    // Ordinal comparison ignoring case, so Tool.exe equals TOOL.EXE whatever the locale.
    return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) == CSTR_EQUAL;
}

// The last part of a path and the folder before it.
std::pair<std::wstring, std::wstring> fileAndFolderName(const std::wstring& path)
{
    // C:\Apps\Tool\tool.exe gives tool.exe and Tool; C:\tool.exe gives tool.exe and C:; tool.exe
    // alone gives tool.exe and an empty folder.
    const auto slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return {path, {}};
    const std::wstring folder = path.substr(0, slash);
    const auto folderSlash = folder.find_last_of(L"\\/");
    return {path.substr(slash + 1), folderSlash == std::wstring::npos ? folder : folder.substr(folderSlash + 1)};
}
} // namespace

std::string autostartEntryPath()
{
    return "HKEY_CURRENT_USER\\" + wide::toUtf8(runKey);
}

// The Run value is the path after wide::nativeSeparators, with no quotes or arguments added.
std::string desktopExecValue(const std::string& executablePath)
{
    return wide::toUtf8(wide::nativeSeparators(wide::fromUtf8(executablePath)));
}

AutostartResult registerAutostart(const std::string& applicationName, const std::string& executablePath)
{
    HKEY key = nullptr;
    // Creates the Run key when it is absent and asks only for the rights to read and set values.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, runKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key,
                        nullptr)
        != ERROR_SUCCESS)
        return AutostartResult::Failed;
    const std::wstring name = wide::fromUtf8(applicationName);
    const std::wstring command = wide::fromUtf8(desktopExecValue(executablePath));
    AutostartResult result = AutostartResult::Unchanged;
    // Skipping an identical value keeps repeated registration from rewriting the registry and lets
    // the caller tell Unchanged from Written.
    if (readValue(key, name) != command) {
        // The byte count includes the terminating zero.
        const auto bytes = static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t));
        result = RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()), bytes)
                == ERROR_SUCCESS
            ? AutostartResult::Written
            : AutostartResult::Failed;
    }
    RegCloseKey(key);
    return result;
}

std::vector<std::string> removeEarlierAutostart(const std::string& applicationName, const std::string& executablePath)
{
    std::vector<std::string> removed;
    HKEY key = nullptr;
    // Opened, not created: with no Run key there is nothing to remove.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, runKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return removed;
    const std::wstring current = wide::nativeSeparators(wide::fromUtf8(executablePath));
    const std::wstring folderName = wide::fromUtf8(applicationName);
    const std::wstring fileName = fileAndFolderName(current).first;

    // Collected first: deleting while enumerating would skip values.
    std::vector<std::wstring> earlier;
    for (DWORD index = 0;; ++index) {
        // Large enough for the longest value name the registry allows.
        wchar_t name[16384];
        DWORD nameLength = DWORD(std::size(name));
        DWORD type = 0;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            continue;
        const std::wstring valueName(name, nameLength);
        std::wstring program = commandProgram(readValue(key, valueName));
        // Expanded after extraction, so an environment-variable prefix resolves to a real folder
        // before names are compared.
        if (type == REG_EXPAND_SZ)
            program = expanded(program);
        program = wide::nativeSeparators(program);
        const auto [file, folder] = fileAndFolderName(program);
        // With application Tool and current C:\New\Tool\tool.exe, D:\Old\Tool\tool.exe is earlier;
        // C:\New\Tool\tool.exe and D:\Old\Other\tool.exe are not.
        if (sameText(file, fileName) && sameText(folder, folderName) && !sameText(program, current))
            earlier.push_back(valueName);
    }
    // Only names whose deletion succeeded are reported.
    for (const std::wstring& name : earlier)
        if (RegDeleteValueW(key, name.c_str()) == ERROR_SUCCESS)
            removed.push_back(wide::toUtf8(name));
    RegCloseKey(key);
    return removed;
}

} // namespace platform
