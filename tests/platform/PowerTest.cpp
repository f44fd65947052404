#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestEnvironment.h"
#include "DesktopFixtures.h"
#include "power.h"

TEST(Power, SuspendStartsSystemctlSuspendDetached)
{
    const QString log = corvane::test::standInLog("systemctl");
    QFile::remove(log);
    EXPECT_EQ(platform::suspendMachine(), 0);
    ASSERT_TRUE(corvane::test::waitFor([&] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) && file.readAll() == "suspend\n";
    }));
}

TEST(Power, SuspendReportsOneWhenTheCommandCannotStart)
{
    const QByteArray path = qgetenv("PATH");
    const QString empty = corvane::test::isolatedRoot() + "/empty-bin";
    QDir().mkpath(empty);
    qputenv("PATH", empty.toUtf8());
    const int result = platform::suspendMachine();
    qputenv("PATH", path);
    EXPECT_EQ(result, 1);
}
