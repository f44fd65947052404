/*
 * Keeps the favourites in three places held in step: the vector, the rows of an attached list
 * widget at the same indexes, and Records.txt. ReadRecords fills the vector from the file and
 * holds entries beyond kMaxFavourites aside, and WriteRecords writes both back. append, setIcon
 * and removeAt change the vector and its row together. holdIcon shrinks each picture to the list's
 * size only after the display's large PNG exists. A file that could not be read blocks every later
 * save in the run.
 */
#include "FavouritesStore.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPixmap>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "FavouriteItem.h"
#include "Logging.h"
#include "PngEncoding.h"
#include "PUBComClass.h"
#include "RecordLine.h"
#include "paths.h"

namespace {
constexpr const char* kReadTag = "MainDialog::ReadRecords";
constexpr const char* kWriteTag = "MainDialog::WriteRecords";

// Faults of the favourites file go to both logs: the operation log may be the very thing
// that cannot be written.
void logFault(const char* tag, const QString& text)
{
    logPrintf(tag, 3, "%s", text.toUtf8().constData());
    qWarning().noquote() << tag << text;
}
} // namespace

FavouritesStore::FavouritesStore(QListWidget* list, QString recordsPath, double fontScale)
    : _list(list)
    , _recordsPath(std::move(recordsPath))
    , _fontScale(fontScale)
{
}

// The new list is rebuilt from scratch so its rows match the vector index for index; a null list
// only detaches.
void FavouritesStore::attachList(QListWidget* list)
{
    _list = list;
    if (!_list)
        return;
    _list->clear();
    for (const FavouriteInfo& favourite : qAsConst(_favourites))
        _list->addItem(createListItem(favourite));
}

QString FavouritesStore::defaultRecordsPath()
{
    const QString folder = g_pubCom.dataFolderPath();
    // Without a data folder the file goes to the temporary folder, never to the file-system root.
    if (folder.isEmpty())
        return QString::fromStdString(platform::tempFolder()) + "/Records.txt";
    return folder + "/Records.txt";
}

QString FavouritesStore::recordsPath() const
{
    return _recordsPath.isEmpty() ? defaultRecordsPath() : _recordsPath;
}

void FavouritesStore::ReadRecords(const IconMaker& iconOf)
{
    const QString path = recordsPath();
    QFile file(path);
    // A missing file is created empty and nothing is loaded; a failed create is only logged and
    // does not block later saves.
    if (!QFileInfo(path).exists()) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            logPrintf(kReadTag, 3, "+++++create \"Record.txt\" failed.");
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logPrintf(kReadTag, 3, "+++++open \"Record.txt\" failed.");
        markUnreadable(path, file.errorString());
        return;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    PngEncoding encoding;
    while (!in.atEnd()) {
        QString line = in.readLine();
        // A stray carriage return is dropped so it is not parsed as part of the line.
        if (line.endsWith('\r'))
            line.chop(1);
        const std::optional<RecordFields> fields = parseRecordLine(line);
        // Lines that do not parse are skipped, and the next save does not write them back.
        if (!fields)
            continue;
        // Once 200 favourites are held, further parsed lines are kept only as fields, so the next
        // save writes them back unchanged.
        if (isFull()) {
            _leftOut.append(*fields);
            continue;
        }
        FavouriteInfo favourite{fields->fileName, fields->filePath, fields->fileTarget, QIcon()};
        if (iconOf) {
            FavouritePicture picture = iconOf(favourite);
            favourite._fileIcon = std::move(picture.icon);
            favourite._iconPng = std::move(picture.png);
        }
        // The display's picture is drawn here and encoded on the thread pool meanwhile.
        QImage large;
        // A source that already is a PNG skips drawing; otherwise the large picture is drawn here,
        // before appendHeld shrinks the icon to the list's size.
        if (favourite._iconPng.isEmpty())
            large = iconToImage(favourite._fileIcon);
        // The entry's index is taken before it is appended, so the callback fills exactly this
        // entry's PNG.
        const int index = _favourites.size();
        appendHeld(favourite, nullptr, false);
        if (!large.isNull())
            encoding.add(std::move(large), [this, index](const QByteArray& png) { _favourites[index]._iconPng = png; });
    }
    encoding.finish();
    // A read error partway through keeps the entries already loaded but marks the file unreadable,
    // so no save can overwrite the part that was not read.
    if (file.error() != QFileDevice::NoError || in.status() != QTextStream::Ok)
        markUnreadable(path, file.errorString());
    if (!_leftOut.isEmpty())
        logLeftOut(path);
}

void FavouritesStore::markUnreadable(const QString& path, const QString& reason)
{
    // An empty system reason still leaves the flag set, because WriteRecords tests only whether
    // this text is empty.
    _unreadable = reason.isEmpty() ? QStringLiteral("read error") : reason;
    logFault(kReadTag, QStringLiteral("(%1) cannot be read (%2); it is kept as it is and not saved over in this run")
                           .arg(path, _unreadable));
    reportProblem(Problem::Unreadable, path);
}

void FavouritesStore::logLeftOut(const QString& path) const
{
    // For a file of 250 entries, 200 are held and 50 left out, so the text reads 250 favourites,
    // at most 200, the last 50.
    logFault(kReadTag, QStringLiteral("(%1) holds %2 favourites; the list holds at most %3, so the last %4 are "
                                      "not shown and stay in the file")
                           .arg(path)
                           .arg(_favourites.size() + _leftOut.size())
                           .arg(kMaxFavourites)
                           .arg(_leftOut.size()));
    // Name the first few; a file of thousands would otherwise flood the logs.
    constexpr int kNamed = 20;
    for (int i = 0; i < std::min<int>(kNamed, _leftOut.size()); ++i)
        logPrintf(kReadTag, 6, "not shown: (%s) (%s)", _leftOut[i].fileName.toUtf8().constData(),
                  _leftOut[i].filePath.toUtf8().constData());
    if (_leftOut.size() > kNamed)
        logPrintf(kReadTag, 6, "not shown: %d more", int(_leftOut.size()) - kNamed);
}

void FavouritesStore::reportProblem(Problem problem, const QString& detail) const
{
    if (_onProblem)
        _onProblem(problem, detail);
}

// No file to back up counts as success. Any old backup is removed first because QFile::copy does
// not overwrite an existing file.
bool FavouritesStore::keepBackup(const QString& path) const
{
    if (!QFileInfo(path).isFile())
        return true;
    const QString backup = path + ".bak";
    QFile::remove(backup);
    QFile current(path);
    if (current.copy(backup))
        return true;
    logFault(kWriteTag, QStringLiteral("backup (%1) not written: %2").arg(backup, current.errorString()));
    return false;
}

bool FavouritesStore::WriteRecords()
{
    const QString path = recordsPath();
    qDebug() << "WriteRecords()------>" << path;
    // Saving over a file that could not be read would drop the entries never loaded, so the save
    // is refused for the whole run.
    if (!_unreadable.isEmpty()) {
        logFault(kWriteTag, QStringLiteral("(%1) not saved: it could not be read at start (%2) and is kept as it is")
                                .arg(path, _unreadable));
        reportProblem(Problem::Unreadable, path);
        return false;
    }
    // A missing file is only logged. An existing one is backed up first, and a failed backup is
    // only logged while the save goes ahead.
    if (!QFileInfo(path).exists())
        logPrintf(kWriteTag, 6, "+++++ \"Record.txt\" not exist.");
    else
        keepBackup(path);

    // A new file replaces the old one only once it is complete and on disk, so a crash
    // or power cut never leaves a half-written or empty list behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        logPrintf(kWriteTag, 3, "+++++open \"Record.txt\" failed.");
        return saveFailed(path, file.errorString());
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (int i = 0; i < _favourites.size(); ++i) {
        const FavouriteInfo& f = _favourites[i];
        out << formatRecordLine(i, {f._fileName, f._filePath, f._fileTarget}) << '\n';
        qDebug() << "FileName[" << i << "] :" << f._fileName;
        qDebug() << "FilePath[" << i << "] :" << f._filePath << f._fileTarget;
    }
    // Left-out entries follow the held ones with the numbering carried on: with 200 held, the
    // first left-out line gets 200.
    for (int i = 0; i < _leftOut.size(); ++i)
        out << formatRecordLine(_favourites.size() + i, _leftOut[i]) << '\n';
    out.flush();
    // When the stream has failed, commit is never reached and the unsaved new file is discarded,
    // leaving the old one as it was.
    if (out.status() != QTextStream::Ok || !file.commit())
        return saveFailed(path, file.errorString());
    qDebug() << "_commit(file.handle());";
    return true;
}

bool FavouritesStore::saveFailed(const QString& path, const QString& reason) const
{
    logFault(kWriteTag, QStringLiteral("+++++write \"Record.txt\" (%1) failed: %2").arg(path, reason));
    reportProblem(Problem::NotSaved, reason);
    return false;
}

int FavouritesStore::iconSide() const
{
    // A text scaling of 3 or more gets 150-pixel items; anything lower gets 120.
    return _fontScale >= 3 ? 150 : 120;
}

QListWidgetItem* FavouritesStore::createListItem(const FavouriteInfo& favourite) const
{
    auto* item = new QListWidgetItem(favourite._fileIcon, favourite._fileName);
    // The tool tip is the path, which listHasPath compares row by row.
    item->setToolTip(favourite._filePath);
    QFont font(QStringLiteral("Helvetica"));
    // The point size shrinks with the scaling: 1.5 gives lround(7.33) = 7 and 2 gives lround(5.5)
    // = 6. A zero or negative scale keeps the font's default size.
    if (_fontScale > 0)
        font.setPointSize(static_cast<int>(std::lround(11.0 / _fontScale)));
    item->setFont(font);
    const int side = iconSide();
    item->setSizeHint(QSize(side, side));
    item->setForeground(Qt::white);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

void FavouritesStore::holdIcon(FavouriteInfo& favourite, bool encode) const
{
    // The PNG is made first, from the icon at full size; after the shrink below, the large picture
    // could no longer be drawn.
    if (encode && favourite._iconPng.isEmpty())
        favourite._iconPng = iconToPng(favourite._fileIcon);
    // A program's icon file may be drawn at 256 pixels or more; the list never shows more than
    // its item size, and a long list of large pictures would fill the memory. The display's
    // large picture stays as its compressed PNG.
    if (!favourite._fileIcon.isNull()) {
        // The icon is replaced by one holding only this picture; a null pixmap leaves the icon as
        // it was.
        const QPixmap pixmap = favourite._fileIcon.pixmap(QSize(iconSide(), iconSide()));
        if (!pixmap.isNull())
            favourite._fileIcon = QIcon(pixmap);
    }
}

void FavouritesStore::append(const FavouriteInfo& favourite, QListWidgetItem* item)
{
    appendHeld(favourite, item, true);
}

void FavouritesStore::appendHeld(const FavouriteInfo& favourite, QListWidgetItem* item, bool encode)
{
    FavouriteInfo held = favourite;
    holdIcon(held, encode);
    _favourites.append(held);
    // _list is a QPointer, so a destroyed widget reads as null here. The vector still gains the
    // entry, and a passed-in row is deleted because no list owns it.
    if (!_list) {
        delete item;
        return;
    }
    // A caller's row shows the held, list-sized icon rather than the one it was built with.
    if (item)
        item->setIcon(held._fileIcon);
    _list->addItem(item ? item : createListItem(held));
}

void FavouritesStore::setIcon(int i, const FavouritePicture& picture)
{
    if (i < 0 || i >= _favourites.size())
        return;
    FavouriteInfo& favourite = _favourites[i];
    favourite._fileIcon = picture.icon;
    favourite._iconPng = picture.png;
    // holdIcon runs with encode on, so an empty png is encoded from the new icon before the icon
    // is shrunk.
    holdIcon(favourite);
    if (_list && _list->item(i))
        _list->item(i)->setIcon(favourite._fileIcon);
}

void FavouritesStore::removeAt(int i)
{
    if (i < 0 || i >= _favourites.size())
        return;
    _favourites.removeAt(i);
    // takeItem hands the row back to the caller, so it is deleted here; rows and entries then keep
    // matching indexes.
    if (_list)
        delete _list->takeItem(i);
}

int FavouritesStore::indexOfPath(const QString& path) const
{
    // This is a linear scan where the first match wins; later duplicates are never returned.
    for (int i = 0; i < _favourites.size(); ++i)
        if (_favourites[i]._filePath == path)
            return i;
    return -1;
}

int FavouritesStore::indexOfName(const QString& name) const
{
    for (int i = 0; i < _favourites.size(); ++i)
        if (_favourites[i]._fileName == name)
            return i;
    return -1;
}

bool FavouritesStore::listHasPath(const QString& path) const
{
    // Without a list, the stored paths stand in for the rows' tool tips.
    if (!_list)
        return indexOfPath(path) >= 0;
    for (int row = 0; row < _list->count(); ++row)
        if (_list->item(row)->toolTip() == path)
            return true;
    return false;
}
