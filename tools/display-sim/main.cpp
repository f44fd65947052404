/*
 * Runs the display simulator. It parses the options, starts the engine, attaches the stdout
 * console and, unless headless, the window, then runs until quit, the --for timer or a signal. It
 * returns 0 after help, 2 for bad arguments and 1 when the engine cannot start.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "DisplayEngine.h"
#include "HeadlessConsole.h"
#include "QuitOnSignal.h"
#include "SimOptions.h"
#include "SimWindow.h"

int main(int argc, char* argv[])
{
    // Decided from the raw argv because the choice between QCoreApplication and QApplication has
    // to be made before either exists.
    const bool headless = wantsHeadless(argc, argv);
    std::unique_ptr<QCoreApplication> app(headless ? new QCoreApplication(argc, argv) : new QApplication(argc, argv));
    QCoreApplication::setApplicationName("display-sim");

    SimOptions options;
    QString error;
    if (!parseSimOptions(QCoreApplication::arguments(), options, error)) {
        // The help text comes back as an error. It begins with "Usage:", so it goes to stdout with
        // status 0.
        if (error.startsWith("Usage:")) {
            std::fputs(qPrintable(error), stdout);
            return 0;
        }
        std::fprintf(stderr, "display-sim: %s\n", qPrintable(error));
        return 2;
    }

    DisplayEngine engine(options.engine);
    // Events go to stdout with a window too, so a script can follow the session.
    HeadlessConsole console(engine, headless && options.showFrames);
    if (!engine.start()) {
        std::fprintf(stderr, "display-sim: %s\n", qPrintable(engine.errorString()));
        return 1;
    }
    if (options.askInfoOnce) {
        // One round of questions once the first list has been published.
        auto asked = std::make_shared<bool>(false);
        // The shared flag lives on in the lambda, so only the first Launcher event triggers
        // requestAllInfo.
        QObject::connect(&engine, &DisplayEngine::event, &engine, [&engine, asked](const SimEvent& e) {
            if (e.kind == SimEvent::Launcher && !*asked) {
                *asked = true;
                engine.requestAllInfo();
            }
        });
    }

    std::unique_ptr<SimWindow> window;
    if (!headless) {
        window = std::make_unique<SimWindow>(engine);
        window->show();
        // Saves either the window alone or the whole screen it is on.
        console.setScreenshooter([&window](const QString& path, bool wholeScreen) {
            return wholeScreen ? window->screen()->grabWindow(0).save(path, "PNG") : window->grab().save(path, "PNG");
        });
    }
    if (options.seconds > 0)
        QTimer::singleShot(options.seconds * 1000, app.get(), &QCoreApplication::quit);
    // Signal handling starts here, just before the loop that carries out the quit.
    QuitOnSignal quitOnSignal;
    return app->exec();
}
