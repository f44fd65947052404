/*
 * Checks that prepareSuspend reports any problem as a string, empty when all is well, and that
 * suspendMachine starts systemctl suspend without waiting for it and reports start failures
 * through its callback.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestEnvironment.h"
#include "DesktopFixtures.h"
#include "power.h"

TEST(Power, SuspendStartsSystemctlSuspendDetached)
{
    // The log of the systemctl found on the test's PATH. It is removed first, so only this call's
    // arguments are read back.
    const QString log = corvane::test::standInLog("systemctl");
    QFile::remove(log);
    EXPECT_EQ(platform::prepareSuspend(), "");
    std::vector<std::string> failures;
    platform::suspendMachine([&](const std::string& reason) { failures.push_back(reason); });
    // suspendMachine returns before systemctl has run, so the log is polled until it holds the
    // call.
    ASSERT_TRUE(corvane::test::waitFor([&] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) && file.readAll() == "suspend\n";
    }));
    EXPECT_TRUE(failures.empty());
}

TEST(Power, WithoutTheSuspendCommandNeitherStepGoesOn)
{
    const QByteArray path = qgetenv("PATH");
    const QString empty = corvane::test::isolatedRoot() + "/empty-bin";
    QDir().mkpath(empty);
    // With an empty folder as the only PATH entry, no systemctl can be found. PATH is restored
    // before any assertion could end the test early.
    qputenv("PATH", empty.toUtf8());
    const std::string problem = platform::prepareSuspend();
    std::vector<std::string> failures;
    platform::suspendMachine([&](const std::string& reason) { failures.push_back(reason); });
    qputenv("PATH", path);
    EXPECT_EQ(problem, "systemctl: not found on PATH");
    EXPECT_EQ(failures, std::vector<std::string>{"systemctl suspend could not be started"});
}
