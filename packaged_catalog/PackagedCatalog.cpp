/*
 * Keeps the list of packaged apps read from a platform registry and reports additions and removals
 * through callbacks. The list is refreshed by polling on a background task or on demand. Impl
 * holds the list under lock, the registry keys already seen and the change count of the last poll.
 * pollLock serialises polls from the watcher and pollOnce(). The watcher sleeps on a condition
 * variable, so stop() can wake and join it at once.
 */
#include "PackagedCatalog.h"

#include "appregistry.h"
#include "shell.h"

#include <QtDebug>

#include <atomic>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <set>

namespace {
std::vector<std::string> toStd(const QStringList& list)
{
    std::vector<std::string> out;
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}
} // namespace

struct PackagedCatalog::Impl {
    std::vector<AppInfoPtr> apps;
    mutable std::mutex lock;
    std::future<void> watcher;
    std::atomic<bool> watching {false};
    platform::PackagedAppRegistry registry;
    // If changeCount() is 0 on the first poll, nothing is read until it changes.
    std::uint32_t lastKeyCount = 0;
    // Also holds keys whose app could not be made or lacked an id, so they are not looked up again
    // on every poll.
    std::set<QString> knownKeys;
    std::mutex callbackLock;
    ChangedCallback added;
    ChangedCallback removed;

    std::mutex pollLock;
    std::chrono::milliseconds interval;
    std::mutex sleepLock;
    std::condition_variable wake;

    Impl(std::vector<std::string> sources, std::chrono::milliseconds pollInterval)
        : registry(std::move(sources))
        , interval(pollInterval)
    {
    }

    // The copy is taken under the lock so callbacks run without holding callbackLock while
    // setChangedCb may replace them.
    ChangedCallback callback(bool addedList)
    {
        std::lock_guard guard(callbackLock);
        return addedList ? added : removed;
    }

    AppInfoPtr makeApp(const QString& keyName)
    {
        const auto found = registry.app(keyName.toStdString());
        if (!found)
            return {};
        auto app = std::make_shared<AppInfo>();
        app->name = QString::fromStdString(found->name);
        app->displayName = app->name;
        app->description = QString::fromStdString(found->description);
        app->icon = QString::fromStdString(found->logo);
        app->company = QString::fromStdString(found->company);
        app->appUserModelId = QString::fromStdString(found->appId);
        app->keyName = keyName;
        return app;
    }

    void poll()
    {
        std::lock_guard pollGuard(pollLock);
        const std::uint32_t count = registry.changeCount();
        if (count == lastKeyCount)
            return;
        std::set<QString> candidates;
        for (const auto& name : registry.appKeys())
            candidates.insert(QString::fromStdString(name));
        // New and gone keys are worked out only when the number of keys differs from the known
        // set.
        if (candidates.size() != knownKeys.size()) {
            std::vector<AppInfoPtr> addedApps;
            for (const QString& name : candidates) {
                if (knownKeys.count(name))
                    continue;
                // An app without an app user model id is not listed, but its key is still recorded
                // as known.
                if (const auto app = makeApp(name); app && !app->appUserModelId.isEmpty()) {
                    std::lock_guard guard(lock);
                    apps.push_back(app);
                    addedApps.push_back(app);
                }
                knownKeys.insert(name);
            }
            // Each callback gets the whole batch and runs without holding the list lock.
            if (!addedApps.empty())
                if (const auto cb = callback(true))
                    cb(addedApps);

            std::vector<AppInfoPtr> removedApps;
            for (auto it = knownKeys.begin(); it != knownKeys.end();) {
                if (candidates.count(*it)) {
                    ++it;
                    continue;
                }
                {
                    std::lock_guard guard(lock);
                    // Removal is matched by key name; a known key that never made an app finds
                    // nothing here and is only dropped from knownKeys.
                    const auto app = std::find_if(apps.begin(), apps.end(), [&](const AppInfoPtr& a) { return a->keyName == *it; });
                    if (app != apps.end()) {
                        removedApps.push_back(*app);
                        apps.erase(app);
                    }
                }
                it = knownKeys.erase(it);
            }
            if (!removedApps.empty())
                if (const auto cb = callback(false))
                    cb(removedApps);
        }
        // Stored last: if the poll throws before this point, the count still differs next time, so
        // the poll runs again.
        lastKeyCount = count;
    }

    void watch()
    {
        while (watching) {
            try {
                poll();
            } catch (const std::exception& e) {
                qWarning() << "PackagedCatalog: polling failed:" << e.what();
            } catch (...) {
                qWarning() << "PackagedCatalog: polling failed";
            }
            std::unique_lock sleeper(sleepLock);
            // The predicate returns at once if stop already ran. Clearing watching under sleepLock
            // in stop() means the notify cannot fall between this check and the wait.
            wake.wait_for(sleeper, interval, [this] { return !watching; });
        }
    }

    void stop()
    {
        {
            std::lock_guard sleeper(sleepLock);
            watching = false;
        }
        wake.notify_all();
        // The future is invalid when the watcher was never started or was already joined, since
        // get() invalidates it, so stopping twice is harmless.
        if (watcher.valid()) {
            try {
                watcher.get();
            } catch (...) {
            }
        }
    }
};

PackagedCatalog::PackagedCatalog()
    : d(std::make_unique<Impl>(platform::packagedAppSources(), std::chrono::seconds(5)))
{
}

PackagedCatalog::PackagedCatalog(const QStringList& sources, std::chrono::milliseconds pollInterval)
    : d(std::make_unique<Impl>(toStd(sources), pollInterval))
{
}

PackagedCatalog::~PackagedCatalog()
{
    if (d)
        d->stop();
}

// The moved-from catalog has a null d, so its destructor and other members do nothing.
PackagedCatalog::PackagedCatalog(PackagedCatalog&& other) noexcept = default;
PackagedCatalog& PackagedCatalog::operator=(PackagedCatalog&& other) noexcept
{
    if (this != &other) {
        // The current watcher is stopped before its Impl is released. The watcher task holds a raw
        // Impl pointer, which stays valid across moves because only the unique_ptr moves, not Impl
        // itself.
        if (d)
            d->stop();
        d = std::move(other.d);
    }
    return *this;
}

void PackagedCatalog::swap(PackagedCatalog& other) noexcept
{
    d.swap(other.d);
}

std::vector<std::shared_ptr<AppInfo>> PackagedCatalog::UWPs() const
{
    if (!d)
        return {};
    std::lock_guard guard(d->lock);
    return d->apps;
}

void PackagedCatalog::detectUWPListStart()
{
    // A second watcher is never started while one runs; after stop(), the future is invalid, so
    // watching can start again.
    if (!d || d->watcher.valid())
        return;
    d->watching = true;
    Impl* impl = d.get();
    d->watcher = std::async(std::launch::async, [impl] { impl->watch(); });
}

void PackagedCatalog::detectUWPListStop()
{
    if (d)
        d->stop();
}

int PackagedCatalog::launch(const AppInfo& app) const
{
    bool installed = false;
    // Only an app whose id is in the current list is launched; any other gives -2.
    if (d && !app.appUserModelId.isEmpty()) {
        std::lock_guard guard(d->lock);
        installed = std::any_of(d->apps.begin(), d->apps.end(),
                                [&](const AppInfoPtr& a) { return a->appUserModelId == app.appUserModelId; });
    }
    if (!installed) {
        qWarning("Activate Application %s failed: not installed!", qUtf8Printable(app.appUserModelId));
        return -2;
    }
    return platform::launchPackaged(app.appUserModelId.toStdString());
}

void PackagedCatalog::setChangedCb(ChangedCallback added, ChangedCallback removed)
{
    if (!d)
        return;
    std::lock_guard guard(d->callbackLock);
    d->added = std::move(added);
    d->removed = std::move(removed);
}

void PackagedCatalog::pollOnce()
{
    // Runs on the caller's thread, serialised with the watcher by pollLock.
    if (d)
        d->poll();
}
