#include <gmock/gmock.h>

#include <windows.h>

#include "WinFixtures.h"
#include "autostart.h"

namespace {

constexpr wchar_t runKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t valueName[] = L"Corvane assistant test";

std::wstring runValue()
{
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_CURRENT_USER, runKey, valueName, RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
        return L"<missing>";
    return data;
}

TEST(AutostartTest, RunValueHoldsTheNativePathAndIsWrittenOnlyWhenItDiffers)
{
    RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey, valueName);
    const std::string name = wintest::narrow(valueName);

    EXPECT_EQ(platform::registerAutostart(name, "C:/Program Files/Corvane/assistant.exe"),
              platform::AutostartResult::Written);
    EXPECT_EQ(runValue(), L"C:\\Program Files\\Corvane\\assistant.exe");
    EXPECT_EQ(platform::registerAutostart(name, "C:\\Program Files\\Corvane\\assistant.exe"),
              platform::AutostartResult::Unchanged);
    EXPECT_EQ(platform::registerAutostart(name, "D:/Moved/assistant.exe"), platform::AutostartResult::Written);
    EXPECT_EQ(runValue(), L"D:\\Moved\\assistant.exe");
    EXPECT_EQ(platform::autostartEntryPath(), "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

    RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey, valueName);
}

} // namespace
