/*
 * Keeps the Start-menu programs of both catalogues as a duplicate-free set of items with icons.
 * start() loads the icon cache on an async task, points both catalogues at onAppsAdded and
 * onAppsRemoved, and runs the first shortcut scan on scanThread_, which then raises
 * initialScanDone_ and later iconCacheSaved_ on scanDone_. onAppsAdded merges programs into
 * items_, with a folder becoming a group with children, and renderIcons fetches or draws the new
 * icons in parallel. finishIcon stores each icon, listing top-level items in singles_, or drops
 * items left without one. lock_ guards items_, singles_ and the callback; scanLock_ guards the two
 * flags.
 */
#include "StartMenuItemManager.h"

#include "IconSnapshot.h"
#include "icons.h"

#include <QtDebug>

#include <algorithm>
#include <future>

namespace {
constexpr int kIconSize = 256;

// Runs work(i) for every i below count on the calling thread and up to one more per core.
template <typename Work>
void parallelFor(std::size_t count, Work work)
{
    // Each thread claims indices from this shared counter, so every index below count is worked
    // exactly once whatever the number of threads; values past count are discarded.
    std::atomic<std::size_t> next {0};
    auto run = [&] {
        for (std::size_t i; (i = next++) < count;)
            work(i);
    };
    // At least one thread, since hardware_concurrency() may report 0, and never more threads than
    // items: 3 items on 8 cores give the caller plus 2 helpers, and count 0 gives no helper and an
    // empty run().
    const std::size_t threads = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), count);
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(run);
    run();
    for (auto& helper : helpers)
        helper.join();
}
} // namespace

// One icon to fetch or draw: the item it belongs to, the program it is drawn from, and for a
// group's child the group whose children set holds the item (null for a top-level item).
struct StartMenuItemManager::IconJob {
    StartMenuItemPtr item;
    AppInfoPtr app;
    StartMenuItemPtr group; // set for a group's child
};

StartMenuItemManager::StartMenuItemManager()
    : iconCache_(CatalogIconCache::defaultFilePath())
    , packaged_()
    , shortcuts_()
{
}

StartMenuItemManager::StartMenuItemManager(ShortcutCatalog shortcuts, PackagedCatalog packaged, QString iconCacheFile)
    : iconCache_(std::move(iconCacheFile))
    , packaged_(std::move(packaged))
    , shortcuts_(std::move(shortcuts))
{
}

StartMenuItemManager::~StartMenuItemManager()
{
    stop();
}

void StartMenuItemManager::start()
{
    if (scanThread_.joinable())
        return;
    auto added = [this](const std::vector<AppInfoPtr>& apps) { onAppsAdded(apps); };
    auto removed = [this](const std::vector<AppInfoPtr>& apps) { onAppsRemoved(apps); };
    // The cache file is read while the Start-menu folders are listed; icons are looked up in it
    // once it has been read (renderIcons).
    iconCacheLoaded_ = std::async(std::launch::async, [this] {
                           try {
                               iconCache_.load();
                           } catch (const std::exception& e) {
                               qWarning() << "StartMenuItemManager: the icon cache could not be read:" << e.what();
                           }
                       }).share();
    packaged_.setChangedCb(added, removed);
    packaged_.detectUWPListStart();
    shortcuts_.setChangedCb(added, removed);
    // Every exception of the scan is caught, so the flags below are always raised and no waiter
    // sits out its full timeout.
    scanThread_ = std::thread([this] {
        try {
            shortcuts_.detectAppStart();
        } catch (const std::exception& e) {
            qWarning() << "StartMenuItemManager: the Start-menu scan failed:" << e.what();
        } catch (...) {
            qWarning() << "StartMenuItemManager: the Start-menu scan failed";
        }
        {
            std::lock_guard guard(scanLock_);
            initialScanDone_ = true;
            scanDone_.notify_all();
        }
        // After the scan is reported: writing the file is no part of getting ready.
        if (!stopping_)
            saveIconCache();
        // Raised even when saving was skipped for a stop, so waitForIconCacheSaved also returns
        // while stopping.
        std::lock_guard guard(scanLock_);
        iconCacheSaved_ = true;
        scanDone_.notify_all();
    });
}

void StartMenuItemManager::stop()
{
    // Set first, so icon workers skip their remaining jobs and saveIconCache does nothing, which
    // shortens the join below.
    stopping_ = true;
    packaged_.detectUWPListStop();
    if (scanThread_.joinable())
        scanThread_.join();
    shortcuts_.detectAppStop();
}

bool StartMenuItemManager::waitForInitialScan(std::chrono::milliseconds timeout) const
{
    std::unique_lock guard(scanLock_);
    // wait_for with a predicate returns the flag itself, so false means the timeout ran out first,
    // as it does when start() never ran.
    return scanDone_.wait_for(guard, timeout, [this] { return initialScanDone_; });
}

bool StartMenuItemManager::waitForIconCacheSaved(std::chrono::milliseconds timeout) const
{
    std::unique_lock guard(scanLock_);
    return scanDone_.wait_for(guard, timeout, [this] { return iconCacheSaved_; });
}

bool StartMenuItemManager::initialScanDone() const
{
    std::lock_guard guard(scanLock_);
    return initialScanDone_;
}

void StartMenuItemManager::saveIconCache()
{
    // Before the first scan has gone through, the icons of entries it has not reached yet would
    // be missing from the file.
    if (!stopping_ && initialScanDone())
        iconCache_.save();
}

AppInfoSet StartMenuItemManager::childrenOf(const AppInfoPtr& app) const
{
    // The catalogue may merge more children into a folder while we read them.
    return shortcuts_.childrenOf(app);
}

void StartMenuItemManager::onAppsAdded(const std::vector<AppInfoPtr>& apps)
{
    std::vector<IconJob> jobs;
    std::size_t groups = 0;
    for (const auto& app : apps) {
        if (!app || app->displayName.isEmpty())
            continue;
        const AppInfoSet children = app->isDir ? childrenOf(app) : AppInfoSet();
        if (app->isDir && children.empty())
            continue;
        // The item is made before lock_ is taken; insert keeps an existing equal item, and a
        // program for an item already there is merged into it by addApp below.
        const auto made = makeStartMenuItem(app);
        std::lock_guard guard(lock_);
        const auto [it, inserted] = items_.insert(made);
        const StartMenuItemPtr& item = *it;
        if (inserted && !item->isGroup) {
            qDebug().noquote() << "item :" + item->displayName;
            jobs.push_back({item, app, nullptr});
            continue;
        }
        if (inserted)
            qDebug().noquote() << "group " + item->displayName + ":{";
        else
            item->addApp(app);
        if (!app->isDir)
            continue;
        ++groups;
        // Only folders go on to add children, whether their group is new or already there; a new
        // child gets an icon job, and an existing one takes the program through addApp.
        for (const auto& childApp : children) {
            auto child = makeStartMenuItem(childApp);
            child->parent = item;
            const auto [childIt, childInserted] = item->children.insert(child);
            if (childInserted)
                jobs.push_back({child, childApp, item});
            else
                (*childIt)->addApp(childApp);
        }
    }
    // renderIcons runs without lock_, which finishIcon takes per job; groups only counts the
    // closing braces for the log.
    renderIcons(jobs);
    for (std::size_t i = 0; i < groups; ++i)
        qDebug().noquote() << QStringLiteral("                }");
    if (jobs.empty())
        return;
    saveIconCache();
    // The callback is copied under lock_ and run after releasing it, so it may call items() or
    // findSingleItem without deadlocking.
    std::function<void()> itemsAdded;
    {
        std::lock_guard guard(lock_);
        itemsAdded = itemsAdded_;
    }
    if (itemsAdded)
        itemsAdded();
}

void StartMenuItemManager::setItemsAddedCallback(std::function<void()> callback)
{
    std::lock_guard guard(lock_);
    itemsAdded_ = std::move(callback);
}

void StartMenuItemManager::renderIcons(std::vector<IconJob>& jobs)
{
    if (jobs.empty())
        return;
    if (iconCacheLoaded_.valid())
        iconCacheLoaded_.wait();
    // Read once per batch and folded into every key, so icons drawn under another lookup state are
    // not reused.
    const QString lookupState = QString::fromStdString(platform::iconLookupState());
    parallelFor(jobs.size(), [&](std::size_t i) {
        if (stopping_)
            return;
        try {
            const AppInfo& app = *jobs[i].app;
            // The key is taken before drawing: a file that changes meanwhile is drawn again next time.
            const std::optional<CatalogIconKey> known = iconCache_.known(catalogIconPath(app));
            const CatalogIconKey key =
                catalogIconKey(app, kIconSize, kIconSize, lookupState, known ? &*known : nullptr);
            const std::optional<QByteArray> kept = iconCache_.find(key);
            const QByteArray icon = kept ? *kept : IconSnapshot::pngFromAppInfo(app, kIconSize, kIconSize);
            iconCache_.keep(key, icon);
            finishIcon(jobs[i], icon);
        } catch (const std::exception& e) {
            qWarning() << "StartMenuItemManager: rendering the icon of" << jobs[i].app->description << "failed:" << e.what();
        }
    });
}

void StartMenuItemManager::finishIcon(const IconJob& job, const QByteArray& icon)
{
    std::lock_guard guard(lock_);
    if (!icon.isEmpty()) {
        job.item->icon = icon;
        // A group's child is only logged. A top-level item joins singles_ only while items_ still
        // holds this very object: find matches through the set's ordering, and the pointer
        // comparison rules out an equal item that replaced it or its removal meanwhile.
        if (job.group) {
            qDebug().noquote() << "group.item=" + job.item->displayName;
        } else if (const auto it = items_.find(job.item); it != items_.end() && *it == job.item) {
            singles_.push_back(job.item);
        }
        return;
    }
    // Without an icon there is nothing to show on the display.
    StartMenuItemSet& set = job.group ? job.group->children : items_;
    const auto it = set.find(job.item);
    if (it != set.end() && *it == job.item)
        set.erase(it);
}

void StartMenuItemManager::onAppsRemoved(const std::vector<AppInfoPtr>& apps)
{
    for (const auto& app : apps) {
        if (!app)
            continue;
        // Cache entries are dropped by icon path before the items go, and for a folder also those
        // of the children the catalogue lists now.
        iconCache_.drop(catalogIconPath(*app));
        if (app->isDir)
            for (const auto& child : childrenOf(app))
                iconCache_.drop(catalogIconPath(*child));
    }
    removeItems(apps);
    saveIconCache();
}

void StartMenuItemManager::removeItems(const std::vector<AppInfoPtr>& apps)
{
    std::lock_guard guard(lock_);
    for (const auto& app : apps) {
        if (!app)
            continue;
        const auto it = items_.find(makeStartMenuItem(app));
        if (it == items_.end())
            continue;
        const StartMenuItemPtr item = *it;
        if (!item->isGroup) {
            item->removeApp(app);
            if (item->apps.empty())
                items_.erase(it);
            continue;
        }
        // Example: if a group of 3 children has 2 emptied by this call and the third emptied by an
        // earlier one, the count is 2, not 3, so the group stays.
        std::size_t emptiedNow = 0;
        for (const auto& childApp : childrenOf(app)) {
            const auto child = item->children.find(makeStartMenuItem(childApp));
            if (child == item->children.end())
                continue;
            if ((*child)->removeApp(childApp) > 0 && (*child)->apps.empty())
                ++emptiedNow;
        }
        // The group goes only when this very call emptied every one of its children.
        if (emptiedNow == item->children.size())
            items_.erase(it);
    }
}

StartMenuItemPtr StartMenuItemManager::findSingleItem(const QString& name) const
{
    std::lock_guard guard(lock_);
    qDebug().noquote() << "uwp displayName=" + name;
    // Linear search in arrival order, so among equal names the first item to receive an icon wins;
    // an empty pointer means none.
    for (const auto& item : singles_) {
        qDebug().noquote() << "*it=" + item->displayName;
        if (item->displayName == name && !item->isGroup)
            return item;
    }
    qDebug().noquote() << "uwp displayName=" + name;
    return {};
}

StartMenuItemSet StartMenuItemManager::items() const
{
    std::lock_guard guard(lock_);
    return items_;
}

std::vector<StartMenuItemPtr> StartMenuItemManager::singles() const
{
    std::lock_guard guard(lock_);
    return singles_;
}
