#pragma once

#include "AppInfo.h"
#include "shortcut_catalog_export.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// The programs of the Start-menu folders: scanned once, then watched by polling; additions
// and removals are reported through two callbacks, on the watchers' threads, without a lock held.
class SHORTCUT_CATALOG_EXPORT ShortcutCatalog {
public:
    using ChangedCallback = std::function<void(std::vector<std::shared_ptr<AppInfo>>&)>;

    ShortcutCatalog();
    // Watches the given folders instead of the Start-menu folders (tools and tests).
    explicit ShortcutCatalog(const QStringList& folders,
                             std::chrono::milliseconds pollInterval = std::chrono::seconds(3));
    ~ShortcutCatalog();
    ShortcutCatalog(ShortcutCatalog&& other) noexcept;
    ShortcutCatalog& operator=(ShortcutCatalog&& other) noexcept;
    ShortcutCatalog(const ShortcutCatalog&) = delete;
    ShortcutCatalog& operator=(const ShortcutCatalog&) = delete;
    void swap(ShortcutCatalog& other) noexcept;

    AppInfoSet appList() const;
    void initAppList();
    void detectAppStart();
    void detectAppStop();
    AppInfoPtr findAppByDescription(QString description) const;
    // 0 when the entry was opened, -1 when not.
    static int launch(const AppInfo& app);
    void setChangedCb(ChangedCallback added, ChangedCallback removed);

    // A folder entry's children, copied under the lock that guards later merges into them.
    AppInfoSet childrenOf(const AppInfoPtr& folder) const;
    // One poll of every watched folder on the calling thread (after the initial scan).
    void pollOnce();
    QStringList watchedFolders() const;
    // The Start-menu folders of this machine, user's first.
    static QStringList startMenuFolders();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

inline void swap(ShortcutCatalog& a, ShortcutCatalog& b) noexcept
{
    a.swap(b);
}
