#include "FavouritesCheck.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "FavouritesStore.h"
#include "Logging.h"

namespace {
constexpr const char* kTag = "MainDialog::checkdelectapp";
}

FavouritesCheck::FavouritesCheck(FavouritesStore& store, Remover remove, QObject* parent, int intervalMs)
    : QObject(parent)
    , _store(store)
    , _remove(std::move(remove))
    , _intervalMs(intervalMs)
{
}

bool FavouritesCheck::isGone(const FavouriteInfo& f)
{
    if (f._fileTarget == QLatin1String("uwp")) {
        qDebug() << "lnkpath:" << f._filePath;
        logPrintf(kTag, 6, "uwp lnkpath: (%s)", f._filePath.toUtf8().constData());
        // A dangling link counts as gone, so lstat-style tests are not wanted here.
        if (!QFileInfo::exists(f._filePath))
            return true;
        qDebug() << "Exisit ";
        logPrintf(kTag, 6, "uwp lnkpath: Exisit");
        return false;
    }
    if (f._fileTarget == QLatin1String("dir")) {
        logPrintf(kTag, 6, "dir filepath: (%s)", f._fileTarget.toUtf8().constData());
        return !QDir(f._filePath).exists();
    }
    if (QFileInfo::exists(f._fileTarget))
        return false;
    logPrintf(kTag, 6, "not exists filepath: (%s)", f._fileTarget.toUtf8().constData());
    return true;
}

void FavouritesCheck::checkdelectapp()
{
    bool removed = false;
    for (int i = 0; i < _store.size();) {
        const FavouriteInfo favourite = _store.at(i);
        logPrintf(kTag, 6, "all lnkpath: (%s)", favourite._filePath.toUtf8().constData());
        if (!isGone(favourite)) {
            ++i;
            continue;
        }
        logPrintf(kTag, 6, "filepath: (%s)", favourite._fileTarget.toUtf8().constData());
        qDebug() << "fileInfo.isFile() == false";
        const int r = _remove ? _remove(favourite) : -1;
        qDebug() << "r=" << r;
        logPrintf(kTag, 6, "delete a app r(%d)", r);
        if (r != 0) {
            // Not confirmed (link down): keep it and look again at the next tick.
            ++i;
            continue;
        }
        // The next entry has moved into position i.
        _store.removeAt(i);
        removed = true;
    }
    // One save for the whole pass: many favourites may vanish at once (a removed drive).
    if (removed)
        _store.WriteRecords();
}

void FavouritesCheck::slot_TimerCheckdeleteapp()
{
    if (!_timer) {
        _timer = new QTimer(this);
        _timer->setInterval(_intervalMs);
        connect(_timer, &QTimer::timeout, this, &FavouritesCheck::checkdelectapp);
    }
    _timer->start();
}

void FavouritesCheck::slot_Timerstop()
{
    if (_timer)
        _timer->stop();
}
