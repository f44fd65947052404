/*
 * Entry point for widget tests: isolates the environment, picks a platform plugin, creates
 * QApplication, then runs all tests.
 */
#include <QApplication>
#include <gmock/gmock.h>

#include "TestEnvironment.h"

int main(int argc, char** argv)
{
    // Google Mock strips its own flags from argv before QApplication parses the rest.
    testing::InitGoogleMock(&argc, argv);
    corvane::test::isolateProcess();
    // The offscreen platform is set only when none is given, so a run can still choose its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
