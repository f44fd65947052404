/*
 * Rebuilds the launcher from the PC's item cells with a small stage machine. ItemBegin cells carry
 * the name, ItemIcon cells carry the icon in numbered order, and ItemEnd cells repeat the name and
 * the announced icon count. feed reports each completed, removed or rejected item as a
 * LauncherChange; a problem drops the item in progress and returns to Idle. Items are keyed by
 * full name, so republishing one replaces it, and ItemsBegin does not clear the list.
 */
#include "LauncherModel.h"

#include <algorithm>

const LauncherItem* LauncherModel::find(const QString& fullName) const
{
    // Linear search by full name; at most one item can match, since finishItem replaces
    // duplicates.
    auto it = std::find_if(_items.begin(), _items.end(), [&](const LauncherItem& i) { return i.fullName() == fullName; });
    return it == _items.end() ? nullptr : &*it;
}

QStringList LauncherModel::fullNames() const
{
    QStringList names;
    for (const auto& item : _items)
        names << item.fullName();
    return names;
}

LauncherChange LauncherModel::problem(const QString& detail)
{
    _stage = Stage::Idle;
    return {LauncherChange::Problem, QString(), detail};
}

LauncherChange LauncherModel::feed(const CommandCell& cell)
{
    switch (cell.code()) {
    case ItemsBegin:
        _group.clear();
        _stage = Stage::Idle;
        return {};
    case GroupBegin:
        _group = QString::fromUtf8(cell.data());
        return {};
    case GroupEnd:
        _group.clear();
        return {};
    case ItemBegin:
        // A name longer than one cell arrives as consecutive ItemBegin cells.
        if (_stage != Stage::Name) {
            _stage = Stage::Name;
            _nameBytes.clear();
            _endNameBytes.clear();
            _icon.clear();
            _iconCells = 0;
            // The first name cell's value is the number of icon cells announced for the item.
            _announcedCells = cell.value();
        }
        _nameBytes += cell.data();
        return {};
    case ItemIcon:
        if (_stage != Stage::Name && _stage != Stage::Icon)
            return problem("ItemIcon outside an item");
        // Icon cells must arrive numbered 0, 1, 2 and so on; a gap or repeat rejects the item.
        if (cell.value() != _iconCells)
            return problem(QStringLiteral("icon cell %1 arrived as cell %2").arg(cell.value()).arg(_iconCells));
        _stage = Stage::Icon;
        _icon += cell.data();
        ++_iconCells;
        return {};
    case ItemEnd:
        if (_stage == Stage::Icon) {
            _stage = Stage::End;
            _endNameBytes.clear();
            _endValue = cell.value();
        } else if (_stage != Stage::End) {
            return problem("ItemEnd without ItemBegin and icon");
        }
        _endNameBytes += cell.data();
        // The end name may span cells too; the item is complete once it matches.
        if (_endNameBytes.size() < _nameBytes.size())
            return {};
        return finishItem();
    case ItemsEnd:
        // An unfinished item in progress is discarded without a warning.
        _stage = Stage::Idle;
        return {LauncherChange::ListEnded, QString(), QString()};
    case RemoveItem: {
        const QString fullName = QString::fromUtf8(cell.data());
        auto it = std::find_if(_items.begin(), _items.end(), [&](const LauncherItem& i) { return i.fullName() == fullName; });
        // The PC repeats removals it wrote just before a drop, since they may not have arrived;
        // one that did arrive finds nothing left, and the launcher simply has nothing to do.
        if (it == _items.end())
            return {};
        _items.erase(it);
        return {LauncherChange::Removed, fullName, QString()};
    }
    default:
        return {};
    }
}

LauncherChange LauncherModel::finishItem()
{
    _stage = Stage::Idle;
    const QString name = QString::fromUtf8(_nameBytes);
    if (_endNameBytes != _nameBytes)
        return problem(QStringLiteral("ItemEnd \"%1\" does not close item \"%2\"").arg(QString::fromUtf8(_endNameBytes), name));
    // An item without icon announces 0 cells and still sends one empty icon cell.
    const int expected = _announcedCells == 0 ? 1 : _announcedCells;
    // Example: announcing 3 needs 3 icon cells and an end value of 3; announcing 0 needs its one
    // empty icon cell and an end value of 0.
    if (_iconCells != expected || _endValue != _announcedCells)
        return problem(QStringLiteral("item \"%1\" announced %2 icon cells, sent %3, closed with %4")
                           .arg(name).arg(_announcedCells).arg(_iconCells).arg(_endValue));

    LauncherItem item{name, _group, _icon};
    const QString fullName = item.fullName();
    auto it = std::find_if(_items.begin(), _items.end(), [&](const LauncherItem& i) { return i.fullName() == fullName; });
    // An item with the same full name is replaced in place and keeps its position.
    if (it == _items.end())
        _items.push_back(std::move(item));
    else
        *it = std::move(item);
    return {LauncherChange::Published, fullName, QString()};
}
