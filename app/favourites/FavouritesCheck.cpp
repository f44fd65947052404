#include "FavouritesCheck.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "FavouritesStore.h"
#include "Logging.h"

struct FavouritesCheck::Finding {
    QString filePath; // with fileTarget, finds the favourite again in the list
    QString fileTarget;
    QString awayRoot; // its file is missing but its drive is away: kept
};

// Shared with the pass, which may outlive the check while a drive keeps it waiting.
struct FavouritesCheck::Shared {
    std::mutex lock;
    FavouritesCheck* owner = nullptr; // null once the check is gone
    bool running = false;
};

namespace {
constexpr const char* kTag = "MainDialog::checkdelectapp";
}

// What a pass finds: the favourites that are gone or whose drive is away, in the list's order.
// Each volume root is asked once per pass, and a favourite on a root found away is not looked
// at, so a share that does not answer costs one timeout per pass, not one per favourite.
std::vector<FavouritesCheck::Finding> FavouritesCheck::look(const std::vector<FavouriteInfo>& favourites,
                                                            const platform::VolumeContext& volumes)
{
    std::vector<Finding> findings;
    std::map<std::string, bool> reachable;
    for (const FavouriteInfo& favourite : favourites) {
        const std::string root = platform::volumeRoot(checkedPath(favourite).toStdString(), volumes);
        const auto known = reachable.find(root);
        const bool knownAway = known != reachable.end() && !known->second;
        if (!knownAway && !isGone(favourite))
            continue;
        Finding finding{favourite._filePath, favourite._fileTarget, {}};
        if (!root.empty()) {
            auto state = known;
            if (state == reachable.end())
                state = reachable.emplace(root, platform::volumeReachable(root, volumes)).first;
            if (!state->second)
                finding.awayRoot = QString::fromStdString(root);
        }
        findings.push_back(std::move(finding));
    }
    return findings;
}

FavouritesCheck::FavouritesCheck(FavouritesStore& store, Remover remove, QObject* parent, int intervalMs,
                                 platform::VolumeContext volumes)
    : QObject(parent)
    , _store(store)
    , _remove(std::move(remove))
    , _intervalMs(intervalMs)
    , _volumes(std::move(volumes))
    , _shared(std::make_shared<Shared>())
{
    _shared->owner = this;
}

FavouritesCheck::~FavouritesCheck()
{
    bool running = false;
    {
        std::lock_guard lock(_shared->lock);
        _shared->owner = nullptr;
        running = _shared->running;
    }
    if (!_pass.joinable())
        return;
    if (running) {
        // Waiting for a share's timeout here would hold up the program's end.
        logPrintf(kTag, 6, "a check still waits for a drive; it ends on its own");
        _pass.detach();
        return;
    }
    _pass.join();
}

QString FavouritesCheck::checkedPath(const FavouriteInfo& f)
{
    if (f._fileTarget == QLatin1String("uwp") || f._fileTarget == QLatin1String("dir"))
        return f._filePath;
    return f._fileTarget;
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
    {
        std::lock_guard lock(_shared->lock);
        if (_shared->running) {
            logPrintf(kTag, 6, "the last check still runs");
            return;
        }
        _shared->running = true;
    }
    if (_pass.joinable())
        _pass.join(); // done: it cleared running
    // The icons stay on the window's thread; the pass needs only the paths.
    std::vector<FavouriteInfo> favourites;
    favourites.reserve(std::size_t(_store.size()));
    for (int i = 0; i < _store.size(); ++i) {
        FavouriteInfo favourite = _store.at(i);
        favourite._fileIcon = QIcon();
        favourites.push_back(std::move(favourite));
    }
    _pass = std::thread([shared = _shared, favourites = std::move(favourites), volumes = _volumes] {
        std::vector<Finding> findings;
        try {
            findings = look(favourites, volumes);
        } catch (const std::exception& error) {
            qWarning() << "FavouritesCheck: the check failed:" << error.what();
        } catch (...) {
            qWarning() << "FavouritesCheck: the check failed";
        }
        std::lock_guard lock(shared->lock);
        shared->running = false;
        if (FavouritesCheck* owner = shared->owner)
            QMetaObject::invokeMethod(owner, [owner, findings = std::move(findings)] { owner->apply(findings); },
                                      Qt::QueuedConnection);
    });
}

void FavouritesCheck::apply(const std::vector<Finding>& findings)
{
    QSet<QString> away;
    bool removed = false;
    for (const Finding& finding : findings) {
        if (!finding.awayRoot.isEmpty()) {
            away.insert(finding.awayRoot);
            continue;
        }
        // The list may have changed while the pass ran: the favourite is found again by its paths.
        int index = -1;
        for (int i = 0; i < _store.size() && index < 0; ++i)
            if (_store.at(i)._filePath == finding.filePath && _store.at(i)._fileTarget == finding.fileTarget)
                index = i;
        if (index < 0)
            continue;
        const FavouriteInfo favourite = _store.at(index);
        logPrintf(kTag, 6, "filepath: (%s)", favourite._fileTarget.toUtf8().constData());
        qDebug() << "fileInfo.isFile() == false";
        const int r = _remove ? _remove(favourite) : -1;
        qDebug() << "r=" << r;
        logPrintf(kTag, 6, "delete a app r(%d)", r);
        // Not confirmed (link down): kept, and looked at again in the next pass.
        if (r != 0)
            continue;
        _store.removeAt(index);
        removed = true;
    }
    noteAwayRoots(away);
    // One save for the whole pass: many favourites may vanish at once.
    if (removed)
        _store.WriteRecords();
    emit passFinished();
}

void FavouritesCheck::noteAwayRoots(const QSet<QString>& away)
{
    for (const QString& root : away) {
        if (_awayRoots.contains(root))
            continue;
        qInfo() << "FavouritesCheck: favourites on" << root << "kept: the drive or share cannot be reached";
        logPrintf(kTag, 6, "favourites on (%s) kept: the drive or share cannot be reached", root.toUtf8().constData());
    }
    for (const QString& root : std::as_const(_awayRoots)) {
        if (away.contains(root))
            continue;
        qInfo() << "FavouritesCheck:" << root << "can be reached again";
        logPrintf(kTag, 6, "(%s) can be reached again", root.toUtf8().constData());
    }
    _awayRoots = away;
}

bool FavouritesCheck::passRunning() const
{
    std::lock_guard lock(_shared->lock);
    return _shared->running;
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
