/*
 * Checks registerAutostart and removeEarlierAutostart against the current user's Run key in the
 * registry. registerAutostart stores the executable's path with backslashes and reports whether it
 * had to write. removeEarlierAutostart deletes Run values that start the application's executable
 * from another folder and returns their names. Both tests delete the values they create, under
 * names of their own.
 */
#include <gmock/gmock.h>

#include <windows.h>

#include "WinFixtures.h"
#include "autostart.h"

namespace {

constexpr wchar_t runKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t valueName[] = L"Corvane assistant test";

std::wstring runValue()
{
    // The buffer holds 1024 wide characters, and size is given in bytes, as RegGetValueW expects.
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

    // Forward slashes are turned into backslashes before the value is stored.
    EXPECT_EQ(platform::registerAutostart(name, "C:/Program Files/Corvane/assistant.exe"),
              platform::AutostartResult::Written);
    EXPECT_EQ(runValue(), L"C:\\Program Files\\Corvane\\assistant.exe");
    // The same path spelled with either separator counts as unchanged, so nothing is rewritten.
    EXPECT_EQ(platform::registerAutostart(name, "C:\\Program Files\\Corvane\\assistant.exe"),
              platform::AutostartResult::Unchanged);
    // A different path replaces the stored value and counts as a write.
    EXPECT_EQ(platform::registerAutostart(name, "D:/Moved/assistant.exe"), platform::AutostartResult::Written);
    EXPECT_EQ(runValue(), L"D:\\Moved\\assistant.exe");
    EXPECT_EQ(platform::autostartEntryPath(), "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

    RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey, valueName);
}

TEST(AutostartTest, RunValuesOfEarlierVersionsElsewhereGoAndOthersStay)
{
    // The application name of this test's own, so no other test's values are touched.
    const std::string application = "Corvane assistant earlier test";
    const std::wstring folder = L"Corvane assistant earlier test";
    const std::wstring current = L"C:\\Program Files\\" + folder + L"\\assistant.exe";
    struct Case {
        const wchar_t* name;
        std::wstring command;
        DWORD type;
        bool removed;
    };
    // Removed: a quoted path with arguments, a REG_EXPAND_SZ path with an environment variable and
    // an upper-case file name, and an unquoted path with an argument, all ending in the test's
    // folder and assistant.exe. Kept: the current path in either case, an assistant.exe elsewhere,
    // and another program in a matching folder.
    const Case cases[] = {
        {L"earlier test: other folder", L"\"C:\\Program Files (x86)\\" + folder + L"\\assistant.exe\" --minimized", REG_SZ, true},
        {L"earlier test: per user", L"%LOCALAPPDATA%\\Programs\\" + folder + L"\\ASSISTANT.EXE", REG_EXPAND_SZ, true},
        {L"earlier test: unquoted with an argument", L"D:\\Apps\\" + folder + L"\\assistant.exe /tray", REG_SZ, true},
        {L"earlier test: the current one", current, REG_SZ, false},
        {L"earlier test: the current one, other case", L"c:\\program files\\" + folder + L"\\Assistant.exe", REG_SZ, false},
        {L"earlier test: another program of the same name", L"C:\\Tools\\assistant.exe", REG_SZ, false},
        {L"earlier test: another program in a folder of that name", L"C:\\Program Files (x86)\\" + folder + L"\\helper.exe", REG_SZ, false},
    };
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, runKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr), ERROR_SUCCESS);
    // The byte count includes the terminating null, as the registry expects for string values.
    for (const Case& c : cases)
        ASSERT_EQ(RegSetValueExW(key, c.name, 0, c.type, reinterpret_cast<const BYTE*>(c.command.c_str()),
                                 DWORD((c.command.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    RegCloseKey(key);

    std::vector<std::string> expected;
    for (const Case& c : cases)
        if (c.removed)
            expected.push_back(wintest::narrow(c.name));
    // The returned names come in no fixed order.
    EXPECT_THAT(platform::removeEarlierAutostart(application, wintest::narrow(current)),
                testing::UnorderedElementsAreArray(expected));
    for (const Case& c : cases) {
        // RRF_RT_ANY with no buffer only tests whether the value exists.
        const bool present = RegGetValueW(HKEY_CURRENT_USER, runKey, c.name, RRF_RT_ANY, nullptr, nullptr, nullptr)
            == ERROR_SUCCESS;
        EXPECT_EQ(present, !c.removed) << wintest::narrow(c.name);
        // Every case's value is deleted afterwards, whether or not it was expected to be removed.
        RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey, c.name);
    }
}

} // namespace
