#include <QApplication>
#include <QDebug>
#include <cstdio>
#include <cstdlib>

#include "AssistantRun.h"
#include "CorvaneVersion.h"
#include "Logging.h"
#include "MainDialog.h"
#include "QuitRequests.h"
#include "SingleInstanceGuard.h"
#include "Startup.h"
#include "console.h"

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
    if (const auto answer = Startup::answerCommandLine(argc, argv)) {
        using platform::console::Stream;
        const Stream stream = answer->isError ? Stream::Error : Stream::Output;
        if (!answer->text.empty() && answer->boxWhenUnread)
            platform::console::write(stream, answer->text, "Corvane assistant");
        else if (!answer->text.empty())
            platform::console::writeToStreams(stream, answer->text);
        return answer->exitCode;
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

    Startup::adoptEarlierFavourites();
    Startup::loadConfigurationAndLanguage(app);
    Startup::registerAutostart();

    AssistantRun run;
    MainDialog window(run);
    QObject::connect(&instance, &SingleInstanceGuard::wakeUpRequested, &window, &MainDialog::slot_showWindow);
    // An installer or the package's removal ends this copy as Exit does.
    QuitRequests quitRequests;
    QObject::connect(&quitRequests, &QuitRequests::quitRequested, &run, &AssistantRun::quit);
    Startup::presentMainWindow(window);
    return app.exec();
}
