#pragma once

#include "AppInfo.h"
#include "packaged_catalog_export.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// The packaged apps installed for the user, watched by polling; additions and removals are
// reported through two callbacks on the watcher's thread, without a lock held.
class PACKAGED_CATALOG_EXPORT PackagedCatalog {
public:
    using ChangedCallback = std::function<void(const std::vector<std::shared_ptr<AppInfo>>&)>;

    PackagedCatalog();
    // Reads the packaged apps registered in the given places instead of the machine's
    // (tools and tests; see platform::packagedAppSources).
    explicit PackagedCatalog(const QStringList& sources,
                             std::chrono::milliseconds pollInterval = std::chrono::seconds(5));
    ~PackagedCatalog();
    PackagedCatalog(PackagedCatalog&& other) noexcept;
    PackagedCatalog& operator=(PackagedCatalog&& other) noexcept;
    PackagedCatalog(const PackagedCatalog&) = delete;
    PackagedCatalog& operator=(const PackagedCatalog&) = delete;
    void swap(PackagedCatalog& other) noexcept;

    std::vector<std::shared_ptr<AppInfo>> UWPs() const;
    void detectUWPListStart();
    void detectUWPListStop();
    // 0 when started, -1 when the packaging system's command cannot be started, -2 when the
    // app is not installed.
    int launch(const AppInfo& app) const;
    void setChangedCb(ChangedCallback added, ChangedCallback removed);

    // One poll on the calling thread; not while the watcher runs.
    void pollOnce();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

inline void swap(PackagedCatalog& a, PackagedCatalog& b) noexcept
{
    a.swap(b);
}
