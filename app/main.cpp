#include <QApplication>
#include <QDebug>
#include <cstdio>
#include <cstdlib>

#include "AssistantRun.h"
#include "CheckCommand.h"
#include "CorvaneVersion.h"
#include "Logging.h"
#include "MainDialog.h"
#include "QuitRequests.h"
#include "RunningCopyReport.h"
#include "Settings.h"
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

// What the command line is answered with, to whoever reads it.
void say(const Startup::CommandLineAnswer& answer)
{
    using platform::console::Stream;
    const Stream stream = answer.isError ? Stream::Error : Stream::Output;
    if (answer.text.empty())
        return;
    if (answer.boxWhenUnread)
        platform::console::write(stream, answer.text, "Corvane assistant");
    else
        platform::console::writeToStreams(stream, answer.text);
}

// The check's lines as they come, to the caller's output or console; started with neither (from
// the desktop), they are shown together in one message box at the end.
class CheckOutput {
public:
    CheckOutput() = default;
    CheckOutput(const CheckOutput&) = delete;
    CheckOutput& operator=(const CheckOutput&) = delete;
    ~CheckOutput()
    {
        if (!unread_.empty())
            platform::console::write(platform::console::Stream::Output, unread_, "Corvane assistant");
    }
    void add(const std::string& line)
    {
        if (!unread_.empty()
            || platform::console::writeToStreams(platform::console::Stream::Output, line)
                   == platform::console::Destination::Nowhere)
            unread_ += line;
    }

private:
    std::string unread_;
};
} // namespace

int main(int argc, char* argv[])
{
    if (const auto answer = Startup::answerCommandLine(argc, argv)) {
        say(*answer);
        return answer->exitCode;
    }
    if (const auto seconds = Startup::checkRequest(argc, argv)) {
        // No window and no display server: the check runs from a terminal or a script.
        QCoreApplication app(argc, argv);
        qInstallMessageHandler(fileMessageHandler);
        Startup::setCodecAndName();
        CheckOutput output;
        return runCheckCommand(*seconds, [&output](const std::string& line) { output.add(line); });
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
    instance.setStateAnswer([&run] { return encodeCheckReport(runningCopyReport(run, Settings::instance())); });
    MainDialog window(run);
    QObject::connect(&instance, &SingleInstanceGuard::wakeUpRequested, &window, &MainDialog::slot_showWindow);
    // An installer or the package's removal ends this copy as Exit does.
    QuitRequests quitRequests;
    QObject::connect(&quitRequests, &QuitRequests::quitRequested, &run, &AssistantRun::quit);
    Startup::presentMainWindow(window);
    return app.exec();
}
