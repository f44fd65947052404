/*
 * Turns the display's OpenApp name into favourites to open. An empty name or the program's own
 * name only brings up the window. Any other name is matched against each stored favourite, and the
 * matches' paths are opened off the GUI thread. A hint is shown for each failure, and
 * openingsFinished is emitted after the results.
 */
#include "RemoteOpener.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTextCodec>
#include <QWidget>

#include "BackgroundOpen.h"
#include "FavouriteHints.h"
#include "FavouriteItem.h"
#include "FavouritesStore.h"
#include "Logging.h"
#include "shell.h"

namespace {
constexpr const char* kTag = "MainDialog::slot_openWindowsApp";

bool isOpenableTarget(const QString& target)
{
    // Empty, relative and missing paths are all rejected, so nothing is looked up in the working
    // folder.
    return !target.isEmpty() && QDir::isAbsolutePath(target)
        && QFileInfo::exists(target);
}
} // namespace

// By default the platform's open is handed the target as a std::string.
RemoteOpener::RemoteOpener(FavouritesStore& store, QWidget* window, QObject* parent)
    : QObject(parent)
    , _store(store)
    , _window(window)
    , _open([](const QString& target) { return platform::open(target.toStdString()); })
{
}

bool RemoteOpener::isReservedName(const QString& name)
{
    return name == QStringLiteral("Corvane assistant") || name == QString::fromUtf8("Corvane 助手");
}

void RemoteOpener::showWindowNormal()
{
    if (_window)
        _window->showNormal();
}

void RemoteOpener::slot_openWindowsApp(QString fileName)
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    logPrintf(kTag, 6, "---Android commands to open a app name: (%s)", fileName.toUtf8().constData());
    qDebug() << "fileName=" << fileName;

    if (fileName.isEmpty()) {
        showWindowNormal();
        FavouriteHints::show(_window, FavouriteHints::emptyCommandText(), 2);
        return;
    }
    if (isReservedName(fileName)) {
        logPrintf(kTag, 6, "Android try to open: (%s)", fileName.toUtf8().constData());
        // The program's own name shows the window at 735 by 840 and brings it to the front; no
        // favourite is looked up.
        if (_window) {
            _window->setVisible(true);
            _window->resize(735, 840);
            _window->activateWindow();
            _window->showNormal();
        }
        return;
    }

    // A copy: opening may run the event loop, and the list may change meanwhile.
    const QVector<FavouriteInfo> favourites = _store.g_appInfoVector();
    QStringList targets;
    for (const FavouriteInfo& favourite : favourites) {
        const StartMenuItemPtr item = favouriteItem(favourite);
        qDebug() << "fliename " << favourite._fileName;
        qDebug() << "displayName" << item->displayName;
        // A favourite matches on its shown name or its file name; every match is opened, not just
        // the first.
        if (item->displayName != fileName && fileName != favourite._fileName)
            continue;
        logPrintf(kTag, 6, "fliename: (%s)", favourite._fileName.toUtf8().constData());
        logPrintf(kTag, 6, "displayName: (%s)", item->displayName.toUtf8().constData());

        QString target = favourite._filePath;
        if (!isOpenableTarget(target)) {
            logPrintf(kTag, 6, "lnkInfo.exists() =(%s)", favourite._fileTarget.toUtf8().constData());
            qDebug() << "lnkInfo.exists() == false.";
            // The stored link target stands in only when it is itself an existing absolute path:
            // the kind markers ("dir", "uwp") must never be run as a program of the working folder.
            target = isOpenableTarget(favourite._fileTarget) ? favourite._fileTarget : QString();
        }
        // A match with no usable path still adds an empty target, so there is one entry per match.
        targets << target;
    }
    // With no match, nothing is opened and openingsFinished is not emitted.
    if (targets.isEmpty())
        return;
    // The opener's verdict takes a moment: the window stays responsive meanwhile.
    openInBackground(this, _open, targets, [this, fileName](const QVector<bool>& opened) {
        // Each failed target shows the window and a hint of its own, so two failures give two
        // hints.
        for (const bool ok : opened) {
            if (ok) {
                logPrintf(kTag, 6, "Android try to open: (%s) success .", fileName.toUtf8().constData());
                continue;
            }
            showWindowNormal();
            FavouriteHints::show(_window, FavouriteHints::openFailedText(fileName), 2);
        }
        emit openingsFinished(fileName);
    });
}

void RemoteOpener::setWindow(QWidget* window)
{
    _window = window;
}
