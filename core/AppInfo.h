#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <set>
#include <vector>

struct AppInfo;

// The order of every set of AppInfo handles (see AppInfoOrder.cpp for the rules).
struct AppInfoOrder {
    bool operator()(const std::shared_ptr<AppInfo>& a, const std::shared_ptr<AppInfo>& b) const;
    bool operator()(const AppInfo& a, const AppInfo& b) const;
};

// A plain std::set of AppInfo handles is ordered by AppInfoOrder.
template <>
struct std::less<std::shared_ptr<AppInfo>> : AppInfoOrder {
};

using AppInfoPtr = std::shared_ptr<AppInfo>;
// The rules are not a strict weak order once folders, classic and packaged entries mix (classic
// entries compare by path, folders by display name): a std::set may then refuse an insert or miss
// an entry it holds. The catalogues therefore keep entries in a multiset, ordered by the same
// rules, and keep it free of equal entries with the helpers below, which walk the set.
using AppInfoSet = std::multiset<AppInfoPtr, AppInfoOrder>;
using AppInfoList = std::vector<AppInfoPtr>;

// One program or Start-menu folder as the catalogues see it.
struct AppInfo {
    bool isDir = false;
    QString name;           // file name with suffix, or a packaged app's name
    QString displayName;    // what people see
    QString description;    // absolute path of a classic entry, description of a packaged app
    QString icon;           // icon image path (packaged apps)
    QString company;
    QString appUserModelId; // non-empty exactly for packaged apps
    QString keyName;        // packaged-app key, "AppX" + id
    std::weak_ptr<AppInfo> parent;
    AppInfoSet children;    // a folder's shortcuts, flattened
};

// Equal under AppInfoOrder: neither comes before the other.
bool sameAppInfo(const AppInfoPtr& a, const AppInfoPtr& b);

AppInfoSet::iterator findSameAppInfo(AppInfoSet& set, const AppInfoPtr& app);
AppInfoSet::const_iterator findSameAppInfo(const AppInfoSet& set, const AppInfoPtr& app);
// Inserts app unless an equal entry is present; returns the entry kept and whether it is app.
std::pair<AppInfoPtr, bool> insertAppInfo(AppInfoSet& set, const AppInfoPtr& app);
// Erases every entry equal to app; returns how many went.
std::size_t eraseAppInfo(AppInfoSet& set, const AppInfoPtr& app);
