// Draws the program's windows into PNG files: the main window with a few favourites, linked and
// searching, the tray icon with its tool tip, a hint, the About box and an upload in progress.
// Run by scripts/screenshots under a virtual X server with temporary folders, loopback-only
// settings and a serial port that cannot open. No display is there: the link's states are set
// through the signal hub, as the link sets them.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstdio>

#include "AboutDialog.h"
#include "CorvaneVersion.h"
#include "FavouritesStore.h"
#include "HintDialog.h"
#include "Logging.h"
#include "AssistantRun.h"
#include "MainDialog.h"
#include "NListWidget.h"
#include "PUBComClass.h"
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

// What the link would report: the display found and linked, the list published.
void showLinked(AssistantRun& run)
{
    const QDateTime now = QDateTime::currentDateTime();
    emit g_pubCom.signal_displayMacKnown("2:0:76:10:94:1");
    emit g_pubCom.signal_linkConnected("192.168.1.20", 5000, now);
    emit g_pubCom.signal_favouritesPublished(run.favourites().size(), now);
    QCoreApplication::sendPostedEvents(&run, QEvent::MetaCall);
}

void showLinkLost(AssistantRun& run)
{
    emit g_pubCom.signal_linkDropped("connection to 192.168.1.20:5000 lost, read: End of file",
                                     QDateTime::currentDateTime());
    QCoreApplication::sendPostedEvents(&run, QEvent::MetaCall);
}

// A virtual X server has no notification area: the tray icon on a dark panel with its tool tip
// over it, as the desktop shows them when the pointer rests on the icon.
QPixmap trayScene(const MainDialog& window)
{
    const QString text = window.trayIcon()->toolTip();
    QToolTip::showText(QPoint(100, 100), text);
    settle(300);
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            tip = top;
    const QPixmap tipPicture = tip ? tip->grab() : QPixmap();
    QToolTip::hideText();

    const qreal ratio = qApp->devicePixelRatio();
    const QSize tipSize = tip ? tip->size() : QSize();
    const int panelHeight = 40;
    const int iconSide = 24;
    const int width = std::max(tipSize.width() + 96, 320);
    const int height = tipSize.height() + 8 + panelHeight;
    QPixmap scene(QSize(width, height) * ratio);
    scene.setDevicePixelRatio(ratio);
    scene.fill(Qt::transparent);
    QPainter painter(&scene);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, height - panelHeight, width, panelHeight), QColor(32, 33, 36));
    const QRect iconRect(width - iconSide - 56, height - panelHeight + (panelHeight - iconSide) / 2, iconSide, iconSide);
    painter.drawPixmap(iconRect, window.trayIcon()->icon().pixmap(QSize(iconSide, iconSide)));
    painter.setPen(QColor(230, 230, 230));
    painter.drawText(QRect(width - 52, height - panelHeight, 48, panelHeight), Qt::AlignCenter,
                     QTime(10, 24).toString("hh:mm"));
    if (!tipPicture.isNull())
        painter.drawPixmap(QPoint(std::max(4, iconRect.right() + 24 - tipSize.width()), 0), tipPicture);
    return scene;
}

// Two scenes one above the other.
QPixmap stacked(const QPixmap& upper, const QPixmap& lower)
{
    const qreal ratio = upper.devicePixelRatio();
    const QSize a = upper.size() / ratio;
    const QSize b = lower.size() / ratio;
    const int gap = 16;
    QPixmap both(QSize(std::max(a.width(), b.width()), a.height() + gap + b.height()) * ratio);
    both.setDevicePixelRatio(ratio);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawPixmap(QPoint(both.width() / ratio - a.width(), 0), upper);
    painter.drawPixmap(QPoint(both.width() / ratio - b.width(), a.height() + gap), lower);
    return both;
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
    showLinked(run);
    settle(200);
    ok &= save(window.grab(), folder + "/main-window" + suffix + ".png");
    const QPixmap linkedTray = trayScene(window);
    list->clearSelection();
    showLinkLost(run);
    settle(200);
    ok &= save(window.grab(), folder + "/main-window-searching" + suffix + ".png");
    ok &= save(stacked(linkedTray, trayScene(window)), folder + "/tray" + suffix + ".png");
    showLinked(run);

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
