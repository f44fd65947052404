/*
 * Tests PackagedCatalog on Windows against a scratch registry key below HKEY_CURRENT_USER that
 * holds AppX-style class registrations, each with its values under an Application subkey. SetUp
 * registers two complete apps, one registration lacking app id, company and logo, and an unrelated
 * .txt key; the tests expect only the two complete ones to be listed. Reports records the added
 * and removed callback lists under a mutex, and byKey and keys pick out or sort apps by keyName
 * for comparison. Most steps call pollOnce and check reports at once, while one step starts the
 * watcher and waits for it to notice a deletion.
 */
#include "PackagedCatalog.h"

#include "WinFixtures.h"
#include "Waiting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

using namespace std::chrono_literals;
using corvane::test::waitFor;
using wintest::ScratchKey;

namespace {

struct Reports {
    std::mutex lock;
    std::vector<AppInfoList> added, removed;
    void connect(PackagedCatalog& catalog)
    {
        catalog.setChangedCb([this](const AppInfoList& apps) { std::lock_guard g(lock); added.push_back(apps); },
                             [this](const AppInfoList& apps) { std::lock_guard g(lock); removed.push_back(apps); });
    }
    std::size_t addedCalls() { std::lock_guard g(lock); return added.size(); }
    std::size_t removedCalls() { std::lock_guard g(lock); return removed.size(); }
};

// Holds one app's values, which are written as string values under <key>\Application; key is the
// subkey name under the scratch classes key.
struct Registration {
    std::wstring key, name, description, logo, company, appId;
};

// A scratch classes key holding packaged-app registrations the way the system writes them.
class PackagedCatalogWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(registerApp(calc));
        ASSERT_TRUE(registerApp(notes));
        // Registered halfway: no app id, company or logo.
        ASSERT_TRUE(classes.set(L"AppXhalf\\Application", L"ApplicationName", L"Half"));
        ASSERT_TRUE(classes.set(L"AppXhalf\\Application", L"ApplicationDescription", L"Not done"));
        // A subkey not in the AppX form, which must not show up in the listing.
        ASSERT_TRUE(classes.set(L".txt", L"", L"txtfile"));
    }

    bool registerApp(const Registration& app) const
    {
        const std::wstring sub = app.key + L"\\Application";
        // The && chain stops at the first failed write and returns false, leaving any earlier
        // values in place.
        return classes.set(sub, L"ApplicationName", app.name)
            && classes.set(sub, L"ApplicationDescription", app.description)
            && classes.set(sub, L"ApplicationIcon", app.logo) && classes.set(sub, L"ApplicationCompany", app.company)
            && classes.set(sub, L"AppUserModelID", app.appId);
    }

    bool unregisterApp(const Registration& app) const
    {
        // classes.path() is relative to HKEY_CURRENT_USER, and RegDeleteTreeW removes the app's
        // key together with its Application subkey.
        return RegDeleteTreeW(HKEY_CURRENT_USER, (classes.path() + L"\\" + app.key).c_str()) == ERROR_SUCCESS;
    }

    // The key path is the catalog's only root, so the catalog reads nothing outside the scratch
    // key.
    PackagedCatalog makeCatalog() const { return PackagedCatalog({QString::fromStdWString(classes.path())}, 50ms); }

    static AppInfoPtr byKey(const AppInfoList& apps, const QString& key)
    {
        const auto found = std::find_if(apps.begin(), apps.end(), [&](const AppInfoPtr& a) { return a->keyName == key; });
        // Returns nullptr when the key is absent, so callers assert on the result before
        // dereferencing it.
        return found == apps.end() ? nullptr : *found;
    }

    static QStringList keys(const AppInfoList& apps)
    {
        QStringList names;
        for (const auto& app : apps)
            names << app->keyName;
        // Sorted, so comparisons do not depend on the order in which the catalog lists apps.
        names.sort();
        return names;
    }

    // These members are const, yet registerApp and unregisterApp still write to the registry
    // through classes.
    const ScratchKey classes {L"Software\\CorvaneTests\\CatalogClasses"};
    const Registration calc {L"AppXcalc", L"Calculator", L"Adds numbers", L"C:\\Apps\\calc.png", L"Example",
                             L"Corvane.TestCalc_1!App"};
    const Registration notes {L"AppXnotes", L"Notes", L"Keeps notes", L"C:\\Apps\\notes.png", L"Example Two",
                              L"Corvane.TestNotes_1!App"};
};

TEST_F(PackagedCatalogWindowsTest, ListsCompleteRegistrationsWithTheirValues)
{
    PackagedCatalog catalog = makeCatalog();
    Reports reports;
    reports.connect(catalog);
    EXPECT_TRUE(catalog.UWPs().empty()) << "nothing is read before the first poll";
    catalog.pollOnce();

    const AppInfoList apps = catalog.UWPs();
    EXPECT_EQ(keys(apps), (QStringList{"AppXcalc", "AppXnotes"}));
    ASSERT_EQ(reports.addedCalls(), 1u);
    // The first poll reports every listed app in a single added call.
    EXPECT_EQ(keys(reports.added[0]), keys(apps));
    for (const Registration* registered : {&calc, &notes}) {
        const auto app = byKey(apps, QString::fromStdWString(registered->key));
        ASSERT_TRUE(app);
        SCOPED_TRACE(app->keyName.toStdString());
        EXPECT_EQ(app->name, QString::fromStdWString(registered->name));
        EXPECT_EQ(app->displayName, app->name);
        EXPECT_EQ(app->description, QString::fromStdWString(registered->description));
        EXPECT_EQ(app->icon, QString::fromStdWString(registered->logo));
        EXPECT_EQ(app->company, QString::fromStdWString(registered->company));
        EXPECT_EQ(app->appUserModelId, QString::fromStdWString(registered->appId));
        EXPECT_FALSE(app->isDir);
    }
    // A second poll over the same values must produce no further added call.
    catalog.pollOnce();
    EXPECT_EQ(reports.addedCalls(), 1u) << "an unchanged key reports nothing";
}

TEST_F(PackagedCatalogWindowsTest, AddedAndRemovedRegistrationsAreReported)
{
    PackagedCatalog catalog = makeCatalog();
    Reports reports;
    reports.connect(catalog);
    catalog.pollOnce();
    ASSERT_EQ(reports.addedCalls(), 1u);

    // Written whole before the poll that sees it: a poll in the middle of the writing would take
    // the registration as incomplete.
    const Registration maps {L"AppXmaps", L"Maps", L"Finds places", L"C:\\Apps\\maps.png", L"Example",
                             L"Corvane.TestMaps_1!App"};
    ASSERT_TRUE(registerApp(maps));
    catalog.pollOnce();
    ASSERT_EQ(reports.addedCalls(), 2u);
    EXPECT_EQ(keys(reports.added[1]), QStringList{"AppXmaps"});
    // Sorted keys: the new registration joins the two from SetUp.
    EXPECT_EQ(keys(catalog.UWPs()), (QStringList{"AppXcalc", "AppXmaps", "AppXnotes"}));

    ASSERT_TRUE(unregisterApp(maps));
    catalog.pollOnce();
    ASSERT_EQ(reports.removedCalls(), 1u);
    EXPECT_EQ(keys(reports.removed[0]), QStringList{"AppXmaps"});

    // The watcher notices a removal by itself.
    catalog.detectUWPListStart();
    ASSERT_TRUE(unregisterApp(notes));
    ASSERT_TRUE(waitFor([&] { return reports.removedCalls() == 2; }, 60000));
    catalog.detectUWPListStop();
    {
        std::lock_guard g(reports.lock);
        EXPECT_EQ(keys(reports.removed[1]), QStringList{"AppXnotes"});
    }
    EXPECT_EQ(keys(catalog.UWPs()), QStringList{"AppXcalc"});
    // Removals never produce an added call, so the count stays at the two polls that found new
    // apps.
    EXPECT_EQ(reports.addedCalls(), 2u);
}

std::string contents(const std::wstring& file)
{
    // Read in binary mode so the expected trailing \n is compared byte for byte, with no line-end
    // translation; a missing file gives an empty string.
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The app ids are made up, so no real app can start. This system has no application activation
// manager: a listed app cannot be activated (-1) unless the stand-in log takes the call (0).
TEST_F(PackagedCatalogWindowsTest, LaunchActivatesOnlyListedApps)
{
    PackagedCatalog catalog = makeCatalog();
    catalog.pollOnce();
    const auto calcApp = byKey(catalog.UWPs(), "AppXcalc");
    ASSERT_TRUE(calcApp);

    // A copy of the listed app that differs only in its id still gets -2, so launch decides by the
    // id and not by the other fields.
    AppInfo unknown = *calcApp;
    unknown.appUserModelId = "Corvane.TestAbsent_1!App";
    EXPECT_EQ(catalog.launch(unknown), -2) << "not installed";
    EXPECT_EQ(catalog.launch(AppInfo {}), -2);

    const wintest::TempFolder folder;
    const std::wstring ourLog = folder.file(L"stand-in.log");
    wchar_t given[MAX_PATH] = {};
    // The variable's existing value, if any, is kept so it can be put back below.
    const bool logGiven = GetEnvironmentVariableW(L"CORVANE_STAND_IN_LOG", given, MAX_PATH) > 0;
    if (!logGiven) {
        // The -1 case can only be checked when no log variable was already set.
        EXPECT_EQ(catalog.launch(*calcApp), -1) << "activation needs the activation manager";
    }

    ASSERT_TRUE(SetEnvironmentVariableW(L"CORVANE_STAND_IN_LOG", ourLog.c_str()));
    const int launched = catalog.launch(*calcApp);
    const int unknownLaunched = catalog.launch(unknown);
    // Restores the saved value, or deletes the variable when there was none, since a null value
    // removes it.
    SetEnvironmentVariableW(L"CORVANE_STAND_IN_LOG", logGiven ? given : nullptr);
    EXPECT_EQ(launched, 0);
    EXPECT_EQ(unknownLaunched, -2);
    // Only one line appears, so the unknown app's launch wrote nothing to the log.
    EXPECT_EQ(contents(ourLog), "activate Corvane.TestCalc_1!App\n");
}

} // namespace
