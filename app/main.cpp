#include <QApplication>
#include <QDebug>
#include <cstdio>
#include <cstdlib>

#include "CorvaneVersion.h"
#include "Logging.h"
#include "MainDialog.h"
#include "SingleInstanceGuard.h"
#include "Startup.h"

namespace {
// While the application object is made, a display server that is named but cannot be reached
// makes the toolkit give up: say so in one line and end with 1 instead of aborting.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    fileMessageHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::fputs(Startup::kNoDisplayServerLine, stderr);
        std::_Exit(1);
    }
}
} // namespace

int main(int argc, char* argv[])
{
    if (const auto exitCode = Startup::answerCommandLine(argc, argv, stdout))
        return *exitCode;
    if (!Startup::displayServerNamed(argc, argv)) {
        std::fputs(Startup::kNoDisplayServerLine, stderr);
        return 1;
    }

    qInstallMessageHandler(startupMessageHandler);
    Startup::followDesktopScale();
    QApplication app(argc, argv);
    qInstallMessageHandler(fileMessageHandler);
    Startup::prepareToolkit(CORVANE_BUILD_DATE);

    SingleInstanceGuard instance(QApplication::applicationName());
    if (instance.anotherCopyRuns()) {
        qDebug() << "An instance is running";
        instance.wakeRunningCopy();
        return 0;
    }

    Startup::loadConfigurationAndLanguage(app);
    Startup::registerAutostart();

    MainDialog window;
    QObject::connect(&instance, &SingleInstanceGuard::wakeUpRequested, &window, &MainDialog::slot_showWindow);
    Startup::presentMainWindow(window);
    return app.exec();
}
