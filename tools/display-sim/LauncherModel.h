#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "CommandCell.h"

// One tile of the launcher as the PC published it.
struct LauncherItem {
    QString name;  // the item's display name
    QString group; // empty for a top-level item
    QByteArray icon;

    // The name the PC removes it by: "group/name" for a child of a group.
    QString fullName() const { return group.isEmpty() ? name : group + '/' + name; }
};

// What one cell changed.
struct LauncherChange {
    enum Kind { None, Published, ListEnded, Removed, Problem };
    Kind kind = None;
    QString name;   // the item concerned (full name)
    QString detail; // for Problem: what was wrong
};

// Rebuilds the launcher from the item messages. A list adds or replaces items by name (a single
// new favourite arrives as a list of one); only RemoveItem takes an item away.
class LauncherModel {
public:
    LauncherChange feed(const CommandCell& cell);

    const std::vector<LauncherItem>& items() const { return _items; }
    const LauncherItem* find(const QString& fullName) const;
    QStringList fullNames() const;

private:
    enum class Stage { Idle, Name, Icon, End };
    LauncherChange problem(const QString& detail);
    LauncherChange finishItem();

    std::vector<LauncherItem> _items;
    Stage _stage = Stage::Idle;
    QString _group;
    QByteArray _nameBytes;
    QByteArray _endNameBytes;
    QByteArray _icon;
    int _announcedCells = 0;
    int _iconCells = 0;
    int _endValue = 0;
};
