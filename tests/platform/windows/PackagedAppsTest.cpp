/*
 * Fills a scratch registry classes key with packaged-app registrations and checks what
 * PackagedAppRegistry makes of it. Only subkeys whose names begin with "AppX" in that exact case
 * are listed. An app is read only when its Application subkey holds all five values. The test also
 * checks the results launchPackaged gives when no activation manager is present and when the id is
 * empty.
 */
#include <gmock/gmock.h>

#include "WinFixtures.h"
#include "appregistry.h"
#include "shell.h"

using wintest::ScratchKey;

namespace {

TEST(PackagedAppsTest, ClassKeysOfPackagedAppsAndTheirValues)
{
    // The scratch key exists only for this case, so the registrations below are all the registry
    // sees.
    const ScratchKey classes(L"Software\\CorvaneTests\\Classes");
    const std::wstring app = L"AppXcalc\\Application";
    ASSERT_TRUE(classes.set(app, L"ApplicationName", L"Calculator"));
    ASSERT_TRUE(classes.set(app, L"ApplicationDescription", L"@{Missing.Package?ms-resource://x}"));
    ASSERT_TRUE(classes.set(app, L"ApplicationIcon", L"C:\\Apps\\calc.png"));
    ASSERT_TRUE(classes.set(app, L"ApplicationCompany", L"Example"));
    ASSERT_TRUE(classes.set(app, L"AppUserModelID", L"Example.Calc_1!App"));
    ASSERT_TRUE(classes.set(L"AppXnoApplication", L"", L"x"));
    ASSERT_TRUE(classes.set(L"AppXincomplete\\Application", L"ApplicationName", L"Half"));
    // A lowercase prefix is left out, so the "AppX" match is case-sensitive; ".txt" shows that
    // other class keys are skipped.
    ASSERT_TRUE(classes.set(L"appxlowercase\\Application", L"ApplicationName", L"Ignored"));
    ASSERT_TRUE(classes.set(L".txt", L"", L"txtfile"));

    platform::PackagedAppRegistry registry({"Software\\CorvaneTests\\Classes"});
    EXPECT_EQ(registry.changeCount(), 5u);
    // Keys are listed by name alone, in sorted order: AppXnoApplication appears even though it has
    // no Application subkey, and AppXincomplete appears with only one value.
    EXPECT_THAT(registry.appKeys(), testing::ElementsAre("AppXcalc", "AppXincomplete", "AppXnoApplication"));

    const auto calc = registry.app("AppXcalc");
    ASSERT_TRUE(calc);
    EXPECT_EQ(calc->key, "AppXcalc");
    EXPECT_EQ(calc->name, "Calculator");
    // An indirect string that cannot be resolved reads as empty text.
    EXPECT_EQ(calc->description, "");
    EXPECT_EQ(calc->logo, "C:\\Apps\\calc.png");
    EXPECT_EQ(calc->company, "Example");
    EXPECT_EQ(calc->appId, "Example.Calc_1!App");
    EXPECT_FALSE(registry.app("AppXincomplete")) << "a registration without all five values is no app";
    EXPECT_FALSE(registry.app("AppXnoApplication"));
    EXPECT_FALSE(registry.app("AppXabsent"));
    // A key name containing "..\\" is refused, not resolved to the ".txt" key next to it.
    EXPECT_FALSE(registry.app("AppXcalc\\..\\.txt"));
}

TEST(PackagedAppsTest, MissingClassesKeyListsNothing)
{
    platform::PackagedAppRegistry registry({"Software\\CorvaneTests\\Absent"});
    EXPECT_EQ(registry.changeCount(), 0u);
    EXPECT_TRUE(registry.appKeys().empty());
}

TEST(PackagedAppsTest, ActivationWithoutAnActivationManagerIsMinusOne)
{
    // This system has no application activation manager: the launcher is unavailable.
    EXPECT_EQ(platform::launchPackaged("Example.Calc_1!App"), -1);
    // An empty id gives -2 even on this system, so a caller can tell a bad id apart from a missing
    // launcher.
    EXPECT_EQ(platform::launchPackaged(""), -2);
}

} // namespace
