#include "autostart.h"

#include "wide.h"

#include <windows.h>

namespace platform {
namespace {
constexpr wchar_t runKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::wstring readValue(HKEY key, const std::wstring& name)
{
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS
        || (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size)
        != ERROR_SUCCESS)
        return {};
    value.resize(wcsnlen(value.c_str(), value.size()));
    return value;
}
} // namespace

std::string autostartEntryPath()
{
    return "HKEY_CURRENT_USER\\" + wide::toUtf8(runKey);
}

std::string desktopExecValue(const std::string& executablePath)
{
    return wide::toUtf8(wide::nativeSeparators(wide::fromUtf8(executablePath)));
}

AutostartResult registerAutostart(const std::string& applicationName, const std::string& executablePath)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, runKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key,
                        nullptr)
        != ERROR_SUCCESS)
        return AutostartResult::Failed;
    const std::wstring name = wide::fromUtf8(applicationName);
    const std::wstring command = wide::fromUtf8(desktopExecValue(executablePath));
    AutostartResult result = AutostartResult::Unchanged;
    if (readValue(key, name) != command) {
        const auto bytes = static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t));
        result = RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()), bytes)
                == ERROR_SUCCESS
            ? AutostartResult::Written
            : AutostartResult::Failed;
    }
    RegCloseKey(key);
    return result;
}

} // namespace platform
