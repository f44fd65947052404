/*
 * Entry point for non-GUI tests: isolates the environment, creates QCoreApplication, then runs all
 * tests.
 */
#include <QCoreApplication>
#include <gmock/gmock.h>

#include "TestEnvironment.h"

int main(int argc, char** argv)
{
    // Test flags are removed from argv before Qt sees it.
    testing::InitGoogleMock(&argc, argv);
    corvane::test::isolateProcess();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
