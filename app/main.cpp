#include <QApplication>
#include <QDebug>
#include <cstdio>
#include <cstdlib>

#include "AssistantRun.h"
#include "CheckCommand.h"
#include "CorvaneVersion.h"
#include "Logging.h"
#include "MainDialog.h"
#include "RunningCopyReport.h"
#include "Settings.h"
#include "SingleInstanceGuard.h"
#include "Startup.h"

namespace {
// While the application object is made, the only fatal message is the toolkit's finding no
// display server (none named, or one that cannot be reached): say so in one line and end with 1
// instead of aborting. The toolkit's own explanation stays in the diagnostic log.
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
    if (const auto seconds = Startup::checkRequest(argc, argv)) {
        // No window and no display server: the check runs from a terminal or a script.
        QCoreApplication app(argc, argv);
        qInstallMessageHandler(fileMessageHandler);
        Startup::setCodecAndName();
        return runCheckCommand(*seconds, stdout);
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

    AssistantRun run;
    instance.setStateAnswer([&run] { return encodeCheckReport(runningCopyReport(run, Settings::instance())); });
    MainDialog window(run);
    QObject::connect(&instance, &SingleInstanceGuard::wakeUpRequested, &window, &MainDialog::slot_showWindow);
    Startup::presentMainWindow(window);
    return app.exec();
}
