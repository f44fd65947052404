/*
 * Orders and compares catalogue entries. Two packaged apps compare by key name, two folders by
 * display name, and two classic shortcuts by path. Mixed kinds compare by display name, and on a
 * tie a classic shortcut comes first. The handle form puts empty handles first and otherwise
 * defers to the value form. The helpers find, insert and erase by scanning the whole multiset with
 * sameAppInfo, because the order alone cannot be trusted to locate equal entries.
 */
#include "AppInfo.h"

namespace {
bool isPackaged(const AppInfo& a)
{
    return !a.appUserModelId.isEmpty();
}
} // namespace

bool AppInfoOrder::operator()(const AppInfo& a, const AppInfo& b) const
{
    if (isPackaged(a) && isPackaged(b))
        return a.keyName < b.keyName;
    if (a.isDir && b.isDir)
        return a.displayName < b.displayName;
    if (!a.isDir && !b.isDir && !isPackaged(a) && !isPackaged(b))
        return a.description < b.description; // two shortcuts are one entry exactly when their paths are
    // On a tie, a classic shortcut "Editor" comes before a folder or packaged app named "Editor".
    // A folder and a packaged app of the same name are equal here.
    if (a.displayName == b.displayName)
        return !a.isDir && !isPackaged(a);
    return a.displayName < b.displayName;
}

bool AppInfoOrder::operator()(const std::shared_ptr<AppInfo>& a, const std::shared_ptr<AppInfo>& b) const
{
    if (!a || !b)
        return !a && b; // empty handles first, so a set never dereferences one
    return (*this)(*a, *b);
}

bool sameAppInfo(const AppInfoPtr& a, const AppInfoPtr& b)
{
    const AppInfoOrder less;
    return !less(a, b) && !less(b, a);
}

AppInfoSet::iterator findSameAppInfo(AppInfoSet& set, const AppInfoPtr& app)
{
    for (auto it = set.begin(); it != set.end(); ++it)
        if (sameAppInfo(*it, app))
            return it;
    return set.end();
}

AppInfoSet::const_iterator findSameAppInfo(const AppInfoSet& set, const AppInfoPtr& app)
{
    for (auto it = set.begin(); it != set.end(); ++it)
        if (sameAppInfo(*it, app))
            return it;
    return set.end();
}

// The scan is linear in the set's size, so inserting n entries one by one costs about n²/2
// comparisons.
std::pair<AppInfoPtr, bool> insertAppInfo(AppInfoSet& set, const AppInfoPtr& app)
{
    if (auto it = findSameAppInfo(set, app); it != set.end())
        return {*it, false};
    set.insert(app);
    return {app, true};
}

std::size_t eraseAppInfo(AppInfoSet& set, const AppInfoPtr& app)
{
    std::size_t erased = 0;
    for (auto it = set.begin(); it != set.end();) {
        if (sameAppInfo(*it, app)) {
            it = set.erase(it);
            ++erased;
        } else {
            ++it;
        }
    }
    return erased;
}
