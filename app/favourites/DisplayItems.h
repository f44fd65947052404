#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "StartMenuItem.h"

using StartMenuItemList = std::vector<StartMenuItemPtr>;

// What the favourites need of the assistant service: publish and withdraw items on the
// display (0 done, -1 not connected or failed) and look up packaged apps by display name.
// Any member may be left empty: sending then fails and lookups find nothing.
struct DisplayItems {
    std::function<int(const StartMenuItemList&)> onStartMenuItemsAdd;
    std::function<int(const StartMenuItemList&)> onStartMenuItemsRemoved;
    std::function<StartMenuItemPtr(const QString&)> findUWPMenuItems;
    std::function<QByteArray(const QString&)> Getuwpicon;

    int add(const StartMenuItemList& items) const { return onStartMenuItemsAdd ? onStartMenuItemsAdd(items) : -1; }
    int remove(const StartMenuItemList& items) const
    {
        return onStartMenuItemsRemoved ? onStartMenuItemsRemoved(items) : -1;
    }
    StartMenuItemPtr findPackaged(const QString& name) const
    {
        return findUWPMenuItems ? findUWPMenuItems(name) : StartMenuItemPtr();
    }
    QByteArray packagedIcon(const QString& name) const { return Getuwpicon ? Getuwpicon(name) : QByteArray(); }
};
