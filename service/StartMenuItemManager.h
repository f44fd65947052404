#pragma once

#include "CatalogIconCache.h"
#include "PackagedCatalog.h"
#include "ShortcutCatalog.h"
#include "StartMenuItem.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

// The Start-menu programs of both catalogues as items with 256 x 256 icons, kept free of
// duplicates; its one outside use is finding a single item by display name. The icons drawn are
// kept in a cache file between runs (CatalogIconCache), so an unchanged Start menu is complete
// again at once.
class StartMenuItemManager {
public:
    // The machine's Start menu, with the user's icon cache.
    StartMenuItemManager();
    // iconCacheFile: where the drawn icons are kept between runs; empty keeps none.
    StartMenuItemManager(ShortcutCatalog shortcuts, PackagedCatalog packaged, QString iconCacheFile = {});
    ~StartMenuItemManager();
    StartMenuItemManager(const StartMenuItemManager&) = delete;
    StartMenuItemManager& operator=(const StartMenuItemManager&) = delete;

    // Connects both catalogues to onAppsAdded/onAppsRemoved and starts watching them. Returns at
    // once: the cache file is read, and the first scan and its icon rendering (of what the cache
    // does not hold) run in the background (on every core); lookups meanwhile find what is there
    // so far.
    void start();
    // Stops the watchers (also done by the destructor); started work is abandoned.
    void stop();
    // Waits until the shortcut catalogue's first scan has gone through onAppsAdded.
    bool waitForInitialScan(std::chrono::milliseconds timeout) const;
    // Waits until the icon cache file has been brought up to date after the first scan.
    bool waitForIconCacheSaved(std::chrono::milliseconds timeout) const;

    // Called on a catalogue's thread each time added programs have their icons (so lookups
    // find them now); set it before start() or expect to miss earlier batches.
    void setItemsAddedCallback(std::function<void()> callback);

    void onAppsAdded(const std::vector<AppInfoPtr>& apps);
    void onAppsRemoved(const std::vector<AppInfoPtr>& apps);
    // The first single item, in arrival order, whose display name is name.
    StartMenuItemPtr findSingleItem(const QString& name) const;

    // Copies of the top level and of the single items.
    StartMenuItemSet items() const;
    std::vector<StartMenuItemPtr> singles() const;

    PackagedCatalog& packagedCatalog() { return packaged_; }
    ShortcutCatalog& shortcutCatalog() { return shortcuts_; }

private:
    struct IconJob;
    void renderIcons(std::vector<IconJob>& jobs);
    void finishIcon(const IconJob& job, const QByteArray& icon);
    AppInfoSet childrenOf(const AppInfoPtr& app) const;
    // Brings the cache file up to date, once the first scan has used or replaced what it held.
    void saveIconCache();
    bool initialScanDone() const;
    void removeItems(const std::vector<AppInfoPtr>& apps);

    mutable std::mutex lock_;
    StartMenuItemSet items_;
    std::vector<StartMenuItemPtr> singles_;
    std::function<void()> itemsAdded_;
    std::atomic<bool> stopping_ {false};

    mutable std::mutex scanLock_;
    mutable std::condition_variable scanDone_;
    bool initialScanDone_ = false;
    bool iconCacheSaved_ = false;
    std::thread scanThread_;

    CatalogIconCache iconCache_;
    std::shared_future<void> iconCacheLoaded_; // set by start()

    PackagedCatalog packaged_;
    ShortcutCatalog shortcuts_;
};
