/*
 * Builds display-side items for programs and groups, and the set order that merges items of one
 * display name and kind.
 */
#include "StartMenuItem.h"

namespace {
// Position among items of one display name: packaged apps, then classic shortcuts, then groups.
int rank(StartMenuItem::Kind kind)
{
    switch (kind) {
    case StartMenuItem::Packaged:
        return 0;
    case StartMenuItem::Classic:
        return 1;
    case StartMenuItem::Group:
        break;
    }
    return 2;
}
} // namespace

bool StartMenuItemOrder::operator()(const StartMenuItemPtr& a, const StartMenuItemPtr& b) const
{
    // A null pointer sorts before any item, and two nulls compare equivalent.
    if (!a || !b)
        return !a && b;
    // Equal names with equal kinds compare equivalent, so a StartMenuItemSet keeps only the first
    // one inserted.
    if (a->displayName == b->displayName)
        return rank(a->kind()) < rank(b->kind());
    return a->displayName < b->displayName;
}

StartMenuItem::StartMenuItem(const AppInfoPtr& app)
    : name(app ? app->name : QString())
    , displayName(app ? app->displayName : QString())
    , isGroup(app && app->isDir)
{
    if (app)
        apps.insert(app);
}

StartMenuItem::Kind StartMenuItem::kind() const
{
    if (isGroup)
        return Group;
    // An item counts as packaged when its first record carries an app user model id.
    if (!apps.empty() && *apps.begin() && !(*apps.begin())->appUserModelId.isEmpty())
        return Packaged;
    return Classic;
}

void StartMenuItem::addApp(const AppInfoPtr& app)
{
    if (!app)
        return;
    const auto [kept, inserted] = insertAppInfo(apps, app);
    // Only the record that makes an emptied item non-empty renames it; later records leave the
    // name and kind alone.
    if (inserted && apps.size() == 1) {
        name = app->name;
        displayName = app->displayName;
        isGroup = app->isDir;
    }
}

std::size_t StartMenuItem::removeApp(const AppInfoPtr& app)
{
    return eraseAppInfo(apps, app);
}
