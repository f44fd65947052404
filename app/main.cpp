#include <QApplication>
#include <QDebug>

#include "Logging.h"
#include "MainDialog.h"
#include "SingleInstanceGuard.h"
#include "Startup.h"

int main(int argc, char* argv[])
{
    qInstallMessageHandler(fileMessageHandler);
    QApplication app(argc, argv);
    Startup::prepareToolkit(__DATE__);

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
