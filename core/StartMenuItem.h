#pragma once

#include "AppInfo.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <set>

struct StartMenuItem;
using StartMenuItemPtr = std::shared_ptr<StartMenuItem>;

// Items with equal display names are one item when they are of the same kind; otherwise a
// packaged app comes before a classic shortcut and a group comes last.
struct StartMenuItemOrder {
    bool operator()(const StartMenuItemPtr& a, const StartMenuItemPtr& b) const;
};
using StartMenuItemSet = std::set<StartMenuItemPtr, StartMenuItemOrder>;

// One program or group in the form sent to the display.
struct StartMenuItem {
    enum Kind { Group = 1, Packaged = 2, Classic = 3 };

    StartMenuItem() = default;
    explicit StartMenuItem(const AppInfoPtr& app);

    AppInfoSet apps;       // the catalogue records this item stands for
    QString name;
    QString displayName;   // the text the display shows
    bool isGroup = false;
    std::weak_ptr<StartMenuItem> parent;
    StartMenuItemSet children;
    QByteArray icon;       // PNG bytes, or a packaged app's icon file bytes

    Kind kind() const;
    // Adds a record; the first record of an emptied item names the item again.
    void addApp(const AppInfoPtr& app);
    // Erases every record equal to app; returns how many went.
    std::size_t removeApp(const AppInfoPtr& app);
};

inline StartMenuItemPtr makeStartMenuItem(const AppInfoPtr& app)
{
    return std::make_shared<StartMenuItem>(app);
}
