/*
 * Keeps the Start-menu entries found directly in the watched folders, each folder entry holding
 * the shortcuts below it as children. init() lists every folder once under the items lock and
 * reports all entries as added; poll() then checks each folder cheaply by its time and entry count
 * and lists it only when those change, merging new names and erasing vanished ones.
 * detectAppStart() runs one polling thread per folder, holding raw pointers into the Impl, so
 * stop() must end them before the Impl is released. Callbacks are taken under callbackLock and run
 * with no lock held.
 */
#include "ShortcutCatalog.h"

#include "LinkScanner.h"
#include "ShortcutEntry.h"
#include "Utf8Path.h"
#include "shell.h"
#include "start_menu.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <set>

namespace {

// A folder that cannot be read has exists false and a zero time, so two failed readings compare
// equal.
struct FolderTime {
    bool exists = false;
    std::filesystem::file_time_type time {};
    bool operator==(const FolderTime& o) const { return exists == o.exists && time == o.time; }
};

FolderTime folderTime(const QString& path)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(toFsPath(path), error);
    if (error)
        return {};
    return {true, time};
}

// How long after a folder's change its time may still read the same after another change: the
// file system's times may be as coarse as whole seconds (on Windows the standard library reads
// them so), and a folder changed twice within one tick keeps its time.
constexpr auto kTimeResolution = std::chrono::seconds(2);

// Whether the time cannot have been taken within one tick before now: a later change would then
// change it.
bool settled(const FolderTime& time)
{
    // Example: a time read 1 s ago is not settled, so the next poll counts the entries again even
    // if the time is unchanged; at 3 s old it is settled.
    return time.exists && std::filesystem::file_time_type::clock::now() - time.time > kTimeResolution;
}

// The state kept per folder between polls; names holds the names of the last listing, entryCount
// the result of the last count.
struct WatchedFolder {
    QString path;
    FolderTime lastModified;
    bool timeSettled = false; // lastModified is older than the time's resolution
    int entryCount = 0;
    std::set<QString> names;
    std::mutex pollLock; // a poll of this folder runs on one thread at a time
};

// Entries of a folder other than "." and ".."; 0 when it cannot be read.
int countEntries(const QString& path)
{
    // Hidden and system entries are counted too, so their arrival or removal also changes the
    // count that poll() compares.
    return int(QDir(path, QString(), QDir::NoSort, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                   .count());
}

// The records of the folders and shortcuts listed in a folder, each file read once.
std::vector<AppInfoPtr> listEntries(const QString& path)
{
    std::vector<AppInfoPtr> listed;
    // Sorted by name ignoring case; entries that listedAppInfo rejects (files that are neither
    // listed shortcuts nor existing links) are left out.
    for (const QFileInfo& file : QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        if (auto entry = ShortcutEntry::listedAppInfo(file))
            listed.push_back(std::move(entry));
    return listed;
}

} // namespace

struct ShortcutCatalog::Impl {
    AppInfoSet items;
    mutable std::mutex lock;
    std::vector<std::future<void>> watchers;
    std::atomic<bool> watching {false};
    // Held by unique_ptr so each folder keeps its address while the watcher threads use raw
    // pointers to it.
    std::vector<std::unique_ptr<WatchedFolder>> watchedFolders;
    std::mutex callbackLock;
    ChangedCallback added;
    ChangedCallback removed;
    std::atomic<bool> initialised {false};
    std::mutex initLock;

    QStringList folders;
    std::chrono::milliseconds interval;
    std::mutex sleepLock;
    // Paired with sleepLock so stop() can end a watcher's sleep at once instead of after a whole
    // interval.
    std::condition_variable wake;

    // Scans a folder entry's sub-tree and makes the results its children.
    static void fillChildren(const AppInfoPtr& folder, const AppInfoPtr& parent)
    {
        // Depth limit 10, shortcuts only; the results become children of parent, which may be
        // another entry than folder (see init()).
        LinkScanner scanner {folder->description, {}, 10, true};
        scanner.scan();
        for (const auto& child : scanner.results) {
            child->parent = parent;
            insertAppInfo(parent->children, child);
        }
    }

    void notify(bool addedList, AppInfoList& list)
    {
        // The callback is copied under callbackLock and called after it is released, so it may
        // call setChangedCb() or appList() without deadlock.
        ChangedCallback callback;
        {
            std::lock_guard guard(callbackLock);
            callback = addedList ? added : removed;
        }
        if (callback)
            callback(list);
    }

    void init()
    {
        std::lock_guard once(initLock);
        if (initialised)
            return;
        // Folder records are made only here, before the first scan, so the watchers' pointers to
        // them stay valid.
        for (const QString& path : folders) {
            auto folder = std::make_unique<WatchedFolder>();
            folder->path = path;
            watchedFolders.push_back(std::move(folder));
        }
        AppInfoList list;
        {
            std::lock_guard guard(lock);
            for (const auto& folder : watchedFolders) {
                folder->lastModified = folderTime(folder->path);
                folder->timeSettled = settled(folder->lastModified);
                folder->entryCount = countEntries(folder->path);
                for (const auto& entry : listEntries(folder->path)) {
                    folder->names.insert(entry->name);
                    // kept is the entry items holds after the insert; when an equal entry was
                    // already there, the shortcuts scanned below this folder join that kept
                    // entry's children.
                    const auto [kept, inserted] = insertAppInfo(items, entry);
                    if (entry->isDir)
                        fillChildren(entry, kept);
                }
            }
            list.assign(items.begin(), items.end());
        }
        initialised = true;
        notify(true, list);
    }

    void mergeAdded(AppInfoList& found)
    {
        {
            std::lock_guard guard(lock);
            for (const auto& entry : found) {
                const auto [kept, inserted] = insertAppInfo(items, entry);
                // A newly inserted entry already carries its children; only a folder that matched
                // an existing entry needs its children moved onto the kept one.
                if (inserted || !entry->isDir)
                    continue;
                for (const auto& child : entry->children) {
                    child->parent = kept;
                    insertAppInfo(kept->children, child);
                }
            }
        }
        AppInfoList copy = found;
        notify(true, copy);
    }

    void poll(WatchedFolder& folder)
    {
        // Keeps pollOnce() and a watcher thread from working on the same folder at once.
        std::lock_guard pollGuard(folder.pollLock);
        const FolderTime now = folderTime(folder.path);
        // An unchanged time proves nothing while it is within one tick of a change.
        if (now == folder.lastModified && folder.timeSettled)
            return;
        folder.lastModified = now;
        folder.timeSettled = settled(now);
        const int count = countEntries(folder.path);
        // An equal count ends the poll without a listing; e.g. 5 entries before and 6 now leads to
        // a listing.
        if (count == folder.entryCount)
            return;
        folder.entryCount = count;

        std::set<QString> names;
        AppInfoList added;
        for (const auto& entry : listEntries(folder.path)) {
            names.insert(entry->name);
            if (folder.names.count(entry->name))
                continue;
            // A new folder entry gets its own children before it is merged and reported.
            if (entry->isDir)
                fillChildren(entry, entry);
            added.push_back(entry);
        }
        // Reported in name order, whatever order the folder lists them in.
        std::sort(added.begin(), added.end(), [](const AppInfoPtr& a, const AppInfoPtr& b) { return a->name < b->name; });
        if (!added.empty())
            mergeAdded(added);

        AppInfoList gone;
        {
            std::lock_guard guard(lock);
            // A name listed before but not now is removed; its item is found by the absolute path
            // stored as description.
            for (const QString& name : folder.names) {
                if (names.count(name))
                    continue;
                const QString description = QFileInfo(folder.path + '/' + name).absoluteFilePath();
                for (auto it = items.begin(); it != items.end(); ++it)
                    if ((*it)->description == description) {
                        gone.push_back(*it);
                        break;
                    }
            }
            for (const auto& entry : gone)
                eraseAppInfo(items, entry);
        }
        if (!gone.empty()) {
            AppInfoList copy = gone;
            notify(false, copy);
        }
        // Only now does the new listing become the baseline, after both reports.
        folder.names = std::move(names);
    }

    void watch(WatchedFolder& folder)
    {
        while (watching) {
            // An exception from one poll is logged and the loop goes on to the next poll.
            try {
                poll(folder);
            } catch (const std::exception& e) {
                qWarning() << "ShortcutCatalog: polling" << folder.path << "failed:" << e.what();
            } catch (...) {
                qWarning() << "ShortcutCatalog: polling" << folder.path << "failed";
            }
            std::unique_lock sleeper(sleepLock);
            // Waits interval, or less when stop() clears watching; the predicate also guards
            // against spurious wake-ups.
            wake.wait_for(sleeper, interval, [this] { return !watching; });
        }
    }

    void stop()
    {
        {
            std::lock_guard sleeper(sleepLock);
            // Cleared under sleepLock so a watcher between its predicate check and its wait cannot
            // miss the notify below.
            watching = false;
        }
        wake.notify_all();
        for (auto& watcher : watchers)
            if (watcher.valid())
                watcher.wait();
        // Cleared so detectAppStart() can start the watchers again; a second stop() finds none to
        // wait for.
        watchers.clear();
    }
};

ShortcutCatalog::ShortcutCatalog()
    : ShortcutCatalog(startMenuFolders())
{
}

ShortcutCatalog::ShortcutCatalog(const QStringList& folders, std::chrono::milliseconds pollInterval)
    : d(std::make_unique<Impl>())
{
    for (const QString& folder : folders)
        d->folders << QDir::cleanPath(QDir::fromNativeSeparators(folder));
    d->interval = pollInterval;
}

ShortcutCatalog::~ShortcutCatalog()
{
    if (d)
        d->stop();
}

ShortcutCatalog::ShortcutCatalog(ShortcutCatalog&& other) noexcept = default;
ShortcutCatalog& ShortcutCatalog::operator=(ShortcutCatalog&& other) noexcept
{
    if (this != &other) {
        // The running watchers point into the old Impl, so they are stopped before it is released.
        if (d)
            d->stop();
        d = std::move(other.d);
    }
    return *this;
}

void ShortcutCatalog::swap(ShortcutCatalog& other) noexcept
{
    d.swap(other.d);
}

AppInfoSet ShortcutCatalog::appList() const
{
    if (!d)
        return {};
    std::lock_guard guard(d->lock);
    return d->items;
}

void ShortcutCatalog::initAppList()
{
    if (d)
        d->init();
}

void ShortcutCatalog::detectAppStart()
{
    if (!d)
        return;
    d->init();
    if (!d->watchers.empty())
        return;
    d->watching = true;
    for (const auto& folder : d->watchedFolders) {
        WatchedFolder* watched = folder.get();
        Impl* impl = d.get();
        d->watchers.push_back(std::async(std::launch::async, [impl, watched] { impl->watch(*watched); }));
    }
}

void ShortcutCatalog::detectAppStop()
{
    if (d)
        d->stop();
}

AppInfoPtr ShortcutCatalog::findAppByDescription(QString description) const
{
    if (!d)
        return {};
    std::lock_guard guard(d->lock);
    for (const auto& entry : d->items)
        if (entry->description == description)
            return entry;
    return {};
}

int ShortcutCatalog::launch(const AppInfo& app)
{
    return platform::open(app.description.toStdString()) ? 0 : -1;
}

void ShortcutCatalog::setChangedCb(ChangedCallback added, ChangedCallback removed)
{
    if (!d)
        return;
    std::lock_guard guard(d->callbackLock);
    d->added = std::move(added);
    d->removed = std::move(removed);
}

AppInfoSet ShortcutCatalog::childrenOf(const AppInfoPtr& folder) const
{
    if (!folder)
        return {};
    if (!d)
        return folder->children;
    std::lock_guard guard(d->lock);
    return folder->children;
}

void ShortcutCatalog::pollOnce()
{
    if (!d)
        return;
    // init() first, so the first poll has a baseline to compare with.
    d->init();
    for (const auto& folder : d->watchedFolders)
        d->poll(*folder);
}

QStringList ShortcutCatalog::watchedFolders() const
{
    return d ? d->folders : QStringList();
}

QStringList ShortcutCatalog::startMenuFolders()
{
    QStringList folders;
    for (const auto& folder : platform::startMenuFolders())
        folders << QString::fromStdString(folder);
    return folders;
}
