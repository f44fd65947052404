/*
 * Keeps the favourites vector and an optional list widget in step, so that widget row i shows
 * entry i, and loads and saves both as Records.txt lines through parseRecordLine and
 * formatRecordLine. ReadRecords appends each parsed line through append, and WriteRecords writes
 * the entries in vector order with their index. The lookups search either the vector or the rows'
 * tool tips. Without a widget, only the vector is kept.
 */
#include "FavouritesStore.h"

#include <QDebug>
#include <QFile>
#include <QListWidget>
#include <QSaveFile>
#include <QTextStream>
#include <cmath>

#include "Logging.h"
#include "PUBComClass.h"
#include "RecordLine.h"
#include "paths.h"

FavouritesStore::FavouritesStore(QListWidget* list, QString recordsPath, double fontScale)
    : _list(list)
    , _recordsPath(std::move(recordsPath))
    , _fontScale(fontScale)
{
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
    // An empty path from construction means the default path, looked up again on each call.
    return _recordsPath.isEmpty() ? defaultRecordsPath() : _recordsPath;
}

void FavouritesStore::ReadRecords(const IconMaker& iconOf)
{
    const QString path = recordsPath();
    QFile file(path);
    if (!file.exists()) {
        // A missing file is only created empty; nothing is loaded, and the list stays as it was.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            logPrintf("MainDialog::ReadRecords", 3, "+++++create \"Record.txt\" failed.");
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logPrintf("MainDialog::ReadRecords", 3, "+++++open \"Record.txt\" failed.");
        return;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        QString line = in.readLine();
        // Stripping a trailing carriage return makes lines ending in CRLF parse the same as plain
        // ones.
        if (line.endsWith('\r'))
            line.chop(1);
        const std::optional<RecordFields> fields = parseRecordLine(line);
        if (!fields)
            continue;
        FavouriteInfo favourite{fields->fileName, fields->filePath, fields->fileTarget, QIcon()};
        // Without an icon maker, the favourite keeps a null icon.
        if (iconOf)
            favourite._fileIcon = iconOf(favourite);
        append(favourite);
    }
}

bool FavouritesStore::WriteRecords()
{
    const QString path = recordsPath();
    qDebug() << "WriteRecords()------>" << path;
    if (!QFile::exists(path))
        logPrintf("MainDialog::WriteRecords", 6, "+++++ \"Record.txt\" not exist.");

    // A new file replaces the old one only once it is complete and on disk, so a crash
    // or power cut never leaves a half-written or empty list behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        logPrintf("MainDialog::WriteRecords", 3, "+++++open \"Record.txt\" failed.");
        return false;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (int i = 0; i < _favourites.size(); ++i) {
        const FavouriteInfo& f = _favourites[i];
        out << formatRecordLine(i, {f._fileName, f._filePath, f._fileTarget}) << '\n';
        qDebug() << "FileName[" << i << "] :" << f._fileName;
        qDebug() << "FilePath[" << i << "] :" << f._filePath << f._fileTarget;
    }
    out.flush();
    // A bad stream status or a failed commit leaves the old file untouched, because without commit
    // QSaveFile drops its temporary file.
    if (out.status() != QTextStream::Ok || !file.commit()) {
        logPrintf("MainDialog::WriteRecords", 3, "+++++write \"Record.txt\" failed.");
        return false;
    }
    qDebug() << "_commit(file.handle());";
    return true;
}

QListWidgetItem* FavouritesStore::createListItem(const FavouriteInfo& favourite) const
{
    auto* item = new QListWidgetItem(favourite._fileIcon, favourite._fileName);
    item->setToolTip(favourite._filePath);
    QFont font(QStringLiteral("Helvetica"));
    // The point size shrinks as the scale grows: scale 1 gives 11 points, 1.5 gives 7 (7.33
    // rounded) and 2 gives 6 (5.5 rounded away from zero). A scale of zero or less keeps the
    // font's default size.
    if (_fontScale > 0)
        font.setPointSize(static_cast<int>(std::lround(11.0 / _fontScale)));
    item->setFont(font);
    // Rows are 150 pixels square at scale 3 and above, and 120 below it.
    const int side = _fontScale >= 3 ? 150 : 120;
    item->setSizeHint(QSize(side, side));
    item->setForeground(Qt::white);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

void FavouritesStore::append(const FavouriteInfo& favourite, QListWidgetItem* item)
{
    _favourites.append(favourite);
    // Without a widget, a given row item is deleted here instead of being added.
    if (_list)
        _list->addItem(item ? item : createListItem(favourite));
    else
        delete item;
}

void FavouritesStore::setIcon(int i, const QIcon& icon)
{
    if (i < 0 || i >= _favourites.size())
        return;
    _favourites[i]._fileIcon = icon;
    // Only a row the widget actually has is updated; the vector entry changes either way.
    if (_list && _list->item(i))
        _list->item(i)->setIcon(icon);
}

void FavouritesStore::removeAt(int i)
{
    if (i < 0 || i >= _favourites.size())
        return;
    _favourites.removeAt(i);
    // takeItem detaches row i from the widget without freeing it, so the row is deleted here.
    if (_list)
        delete _list->takeItem(i);
}

int FavouritesStore::indexOfPath(const QString& path) const
{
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
    if (!_list)
        return indexOfPath(path) >= 0;
    // With a widget, the rows' tool tips are searched; createListItem sets each one to the
    // favourite's path.
    for (int row = 0; row < _list->count(); ++row)
        if (_list->item(row)->toolTip() == path)
            return true;
    return false;
}
