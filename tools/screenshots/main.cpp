// Draws the program's windows into PNG files: the main window with a few favourites, a hint,
// the About box and an upload in progress. Run by scripts/screenshots under a virtual X server
// with temporary folders, loopback-only settings and a serial port that cannot open.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "AboutDialog.h"
#include "CorvaneVersion.h"
#include "HintDialog.h"
#include "Logging.h"
#include "AssistantRun.h"
#include "MainDialog.h"
#include "NListWidget.h"
#include "Startup.h"
#include "UploadWidget.h"
#include "centerOn.h"

namespace {

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(const QPixmap& picture, const QString& path)
{
    const bool saved = picture.save(path, "PNG");
    std::printf("%s %s (%dx%d)\n", saved ? "wrote" : "FAILED", qPrintable(path), picture.width(), picture.height());
    return saved;
}

// The window as the desktop shows it while the dimming mask and a dialog lie on it.
QPixmap composeOver(const QPixmap& window, const QPixmap& dialog, QPoint dialogOffset)
{
    QPixmap scene = window;
    QPainter painter(&scene);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRect(QPoint(0, 0), window.size() / window.devicePixelRatio()), QColor(0, 0, 0, 77));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(dialogOffset, dialog);
    return scene;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: corvane-screenshots OUTPUT-FOLDER [NAME-SUFFIX]\n");
        return 2;
    }
    qInstallMessageHandler(fileMessageHandler);
    Startup::followDesktopScale();
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(folder);

    Startup::prepareToolkit(CORVANE_BUILD_DATE);
    Startup::loadConfigurationAndLanguage(app);

    AssistantRun run;
    MainDialog window(run);
    window.showWindow();
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    window.move(screen.center() - QPoint(window.width() / 2, window.height() / 2));
    settle(800);
    bool ok = true;

    QListWidget* list = window.listWidget();
    for (int row : {1, 3})
        if (row < list->count())
            list->item(row)->setSelected(true);
    settle(200);
    ok &= save(window.grab(), folder + "/main-window" + suffix + ".png");
    list->clearSelection();

    auto* hint = new HintDialog;
    hint->setHint(QCoreApplication::translate("MainDialog", "Network connecting,Please wait a minute."), 2);
    hint->resize(hint->width() - 40, hint->height());
    centerOn(hint, &window);
    hint->show();
    settle(300);
    ok &= save(hint->grab(), folder + "/hint" + suffix + ".png");
    hint->close();

    auto* about = new AboutDialog;
    centerOn(about, &window);
    about->show();
    settle(300);
    ok &= save(about->grab(), folder + "/about" + suffix + ".png");
    about->close();

    auto* upload = new UploadWidget(&window);
    centerOn(upload, &window);
    upload->show();
    settle(350);
    const QPixmap uploadScene =
        composeOver(window.grab(), upload->grab(), upload->geometry().topLeft() - window.geometry().topLeft());
    ok &= save(uploadScene, folder + "/upload" + suffix + ".png");
    settle(1500);

    window.slot_quitAction();
    return ok ? 0 : 1;
}
