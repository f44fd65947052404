#include <gmock/gmock.h>

#include "WinFixtures.h"
#include "appregistry.h"
#include "shell.h"

using wintest::ScratchKey;

namespace {

TEST(PackagedAppsTest, ClassKeysOfPackagedAppsAndTheirValues)
{
    const ScratchKey classes(L"Software\\CorvaneTests\\Classes");
    const std::wstring app = L"AppXcalc\\Application";
    ASSERT_TRUE(classes.set(app, L"ApplicationName", L"Calculator"));
    ASSERT_TRUE(classes.set(app, L"ApplicationDescription", L"@{Missing.Package?ms-resource://x}"));
    ASSERT_TRUE(classes.set(app, L"ApplicationIcon", L"C:\\Apps\\calc.png"));
    ASSERT_TRUE(classes.set(app, L"ApplicationCompany", L"Example"));
    ASSERT_TRUE(classes.set(app, L"AppUserModelID", L"Example.Calc_1!App"));
    ASSERT_TRUE(classes.set(L"AppXnoApplication", L"", L"x"));
    ASSERT_TRUE(classes.set(L"appxlowercase\\Application", L"ApplicationName", L"Ignored"));
    ASSERT_TRUE(classes.set(L".txt", L"", L"txtfile"));

    platform::PackagedAppRegistry registry({"Software\\CorvaneTests\\Classes"});
    EXPECT_EQ(registry.subKeyCount(), 4u);
    EXPECT_THAT(registry.subKeyNames(), testing::ElementsAre("AppXcalc", "AppXnoApplication"));

    const auto values = registry.applicationValues("AppXcalc");
    ASSERT_TRUE(values);
    // An indirect string that cannot be resolved reads as empty text.
    EXPECT_EQ(*values, (std::map<std::string, std::string>{{"ApplicationName", "Calculator"},
                                                            {"ApplicationDescription", ""},
                                                            {"ApplicationIcon", "C:\\Apps\\calc.png"},
                                                            {"ApplicationCompany", "Example"},
                                                            {"AppUserModelID", "Example.Calc_1!App"}}));
    EXPECT_FALSE(registry.applicationValues("AppXnoApplication"));
    EXPECT_FALSE(registry.applicationValues("AppXabsent"));
    EXPECT_FALSE(registry.applicationValues("AppXcalc\\..\\.txt"));
}

TEST(PackagedAppsTest, MissingClassesKeyListsNothing)
{
    platform::PackagedAppRegistry registry({"Software\\CorvaneTests\\Absent"});
    EXPECT_EQ(registry.subKeyCount(), 0u);
    EXPECT_TRUE(registry.subKeyNames().empty());
}

TEST(PackagedAppsTest, ActivationWithoutAnActivationManagerIsMinusOne)
{
    // This system has no application activation manager: the launcher is unavailable.
    EXPECT_EQ(platform::launchPackaged("Example.Calc_1!App"), -1);
    EXPECT_EQ(platform::launchPackaged(""), -2);
}

} // namespace
