/*
 * Turns dropped paths into favourites and adds them to the store. dropEvent hands each local path
 * to addDropped, which calls makeFavourite to classify it as folder, packaged-app shortcut,
 * shortcut to a folder or program, or program, filling name, path, target and icon. addDropped
 * then rejects duplicates and a full list, encodes the icon once and sends the favourite to the
 * display through FavouritesUpload. It appends the favourite only when that send returns 0 or 1,
 * and writes the records after every attempt.
 */
#include "DropIntake.h"

#include <QDebug>
#include <QDropEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

#include "FavouriteHints.h"
#include "FavouriteIcons.h"
#include "FavouriteItem.h"
#include "FavouriteShortcut.h"
#include "FavouritesStore.h"
#include "FavouritesUpload.h"
#include "Logging.h"

namespace {
constexpr const char* kTag = "MainDialog::dropEvent";

// Only all-lower or all-upper ".exe", anywhere in the name, matches; "Tool.Exe" passes only
// through isProgramFile.
bool namesProgram(const QString& name)
{
    return name.contains(QLatin1String(".exe")) || name.contains(QLatin1String(".EXE"));
}

bool isProgramFile(const QFileInfo& info)
{
    return info.isFile() && info.isExecutable();
}

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}
} // namespace

DropIntake::DropIntake(FavouritesStore& store, FavouritesUpload& upload)
    : _store(store)
    , _upload(upload)
{
}

void DropIntake::dragEnterEvent(QDragEnterEvent* event)
{
    logPrintf("MainDialog::dragEnterEvent", 6, "==>dragEnterEvent");
    event->acceptProposedAction();
}

void DropIntake::dropEvent(QDropEvent* event)
{
    logPrintf(kTag, 6, "==>dragEvent");
    // A drop without mime data or URLs adds nothing and leaves the selection as it was.
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    if (urls.isEmpty())
        return;
    // Only the first path is logged. Every URL is still added in order, each checked against the
    // list as grown by those before it.
    const QString first = urls.first().toLocalFile();
    logPrintf(kTag, 6, "dropEvent [Path]:(%s)", utf8(first).constData());
    qDebug() << "[Path]:" << first;

    for (const QUrl& url : urls)
        addDropped(url.toLocalFile());

    if (QListWidget* list = _store.listWidget())
        list->setCurrentRow(-1);
    _upload.trashLook(false);
}

bool DropIntake::makeFavourite(const QString& path, FavouriteInfo& favourite)
{
    const QFileInfo info(path);
    // Every rejection shows the same hint, 60 pixels narrower, and returns false.
    const auto unsupported = [this] {
        FavouriteHints::show(_upload.window(), FavouriteHints::unsupportedText(), -2, 60);
        return false;
    };
    if (path.isEmpty())
        return unsupported();

    if (info.isDir()) {
        qDebug() << "The drop content is dir";
        favourite._filePath = path;
        favourite._fileName = info.fileName();
        // A link "Docs" to /home/u/Documents yields path /home/u/Documents and name "Documents".
        // If the target's file name is empty, the link's path is kept and the link's base name is
        // used.
        if (info.isSymLink()) {
            // A link to a folder stands for the folder itself.
            const QFileInfo folder(info.symLinkTarget());
            if (!folder.fileName().isEmpty()) {
                favourite._filePath = folder.absoluteFilePath();
                favourite._fileName = folder.fileName();
            } else {
                favourite._fileName = info.completeBaseName();
            }
        }
        // "dir" marks a folder for addDropped's log line and the stored favourite.
        favourite._fileTarget = QStringLiteral("dir");
        favourite._fileIcon = FavouriteIcons::shellIcon(favourite._filePath);
        return true;
    }

    const FavouriteShortcut shortcut = FavouriteShortcut::read(path);
    // A file that is not a shortcut passes if its name contains ".exe" or the file is executable.
    if (!shortcut.isShortcut && !namesProgram(info.fileName()) && !isProgramFile(info))
        return unsupported();

    if (shortcut.isShortcut) {
        logPrintf(kTag, 6, "LNK.====>filePath:(%s)", utf8(path).constData());
        qDebug() << "LNK.====>filePath:" << path;
        qDebug() << "------>" << shortcut.target;
        logPrintf(kTag, 6, "target:(%s)", utf8(shortcut.target).constData());
        if (shortcut.isPackaged) {
            qDebug() << "LNK.====>UWP type file lnk";
            logPrintf(kTag, 6, "LNK.====>UWP type file lnk");
            const StartMenuItemPtr item = _upload.display().findPackaged(shortcut.baseName);
            // The lookup result is stored even when it found nothing.
            _upload.setLastPackagedLookup(item);
            QPixmap picture;
            // The packaged item's icon bytes are used when they decode; otherwise the shortcut's
            // shell icon is used at 100 x 100.
            favourite._fileIcon = item && picture.loadFromData(item->icon) ? QIcon(picture)
                                                                          : FavouriteIcons::shellIcon100(path);
            favourite._fileName = shortcut.baseName;
            favourite._filePath = path;
            favourite._fileTarget = QStringLiteral("uwp");
            return true;
        }
        const QFileInfo target(shortcut.target);
        if (shortcut.target.isEmpty())
            return unsupported(); // nothing this entry could start
        // A shortcut to a folder stores the folder as both path and target rather than "dir".
        // Duplicate checks therefore compare the folder itself.
        if (target.isDir()) {
            favourite._fileName = target.fileName();
            favourite._filePath = shortcut.target;
            favourite._fileTarget = shortcut.target;
            favourite._fileIcon = FavouriteIcons::shellIcon(shortcut.target);
            return true;
        }
        if (!namesProgram(shortcut.target) && !isProgramFile(target))
            return unsupported();
        logPrintf(kTag, 6, "LNK 2 =====>:(%s)", utf8(path).constData());
        // Here the path stays the shortcut and the target is the program it starts.
        favourite._fileName = shortcut.baseName;
        favourite._filePath = path;
        favourite._fileTarget = shortcut.target;
        favourite._fileIcon = QIcon(FavouriteIcons::fileIconPixmap(shortcut.target));
        return true;
    }

    favourite._fileName = info.completeBaseName();
    favourite._filePath = path;
    favourite._fileTarget = path;
    favourite._fileIcon = QIcon(FavouriteIcons::fileIconPixmap(path));
    qDebug() << "EXE====>filePath: " << path;
    logPrintf(kTag, 6, "EXE====>filePath:(%s)", utf8(path).constData());
    return true;
}

void DropIntake::addDropped(const QString& path)
{
    FavouriteInfo favourite;
    if (!makeFavourite(path, favourite))
        return;

    // Duplicates are found by _filePath alone.
    if (_store.listHasPath(favourite._filePath)) {
        FavouriteHints::show(_upload.window(), FavouriteHints::duplicateText(), -1);
        return;
    }
    if (_store.isFull()) {
        logPrintf(kTag, 6, "list full (%d), not added:(%s)", FavouritesStore::kMaxFavourites,
                  utf8(favourite._filePath).constData());
        FavouriteHints::show(_upload.window(), FavouriteHints::listFullText(FavouritesStore::kMaxFavourites), 2);
        return;
    }

    const bool empty = _store.size() == 0;
    const QByteArray name = utf8(favourite._fileName);
    if (favourite._fileTarget == QLatin1String("dir"))
        logPrintf(kTag, 6, empty ? "dir count 0 M40 add app name:(%s)" : "dir M40 add app name:(%s)", name.constData());
    else
        logPrintf(kTag, 6, empty ? "link count 0 M40 add app name:(%s)" : "lnk  M40 add app name:(%s)",
                  name.constData());

    // Encoded once, for the send and for the store alike.
    favourite._iconPng = iconToPng(favourite._fileIcon);
    const int r = _upload.sendSingleAppInfoToAndroidM40(QFileInfo(path), favourite);
    // The cast turns a negative result into a huge value, so only 0 and 1 append; -1 is not
    // appended.
    if (static_cast<unsigned>(r) <= 1)
        _store.append(favourite);
    // The records are written whether or not the favourite was appended.
    _store.WriteRecords();
}
