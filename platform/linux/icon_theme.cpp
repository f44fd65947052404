/*
 * Finds an icon file by name and size in freedesktop icon themes: the effective theme and its
 * inherited themes depth-first, then hicolor, then plain pixmap folders. IconCache is a
 * process-wide singleton behind one mutex; it holds parsed index.theme files and folder listings,
 * each rechecked at most once per kRecheckAfter and reread only when a modification time changes.
 * findIconFile drives lookupWithParents and lookupInTheme. iconFileForPath first turns a path into
 * candidate icon names. iconLookupState condenses the times of the folders a lookup reads into one
 * string.
 */
#include "icon_theme.h"

#include "desktop_entry.h"
#include "paths.h"
#include "textfiles.h"

#include <QMimeDatabase>
#include <QSettings>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <unordered_map>

namespace platform {
namespace {

// The order is a preference: iconFilesOf, stripImageExtension and the pixmaps search all take the
// earliest extension first.
const char* const kExtensions[] = {".png", ".svg", ".svgz", ".xpm"};

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Parts are trimmed of spaces and tabs, and empty ones are dropped. "a, ,b," gives a and b, and
// empty text gives nothing.
std::vector<std::string> splitList(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        std::string part = text.substr(start, end - start);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t'))
            part.pop_back();
        while (!part.empty() && (part.front() == ' ' || part.front() == '\t'))
            part.erase(part.begin());
        if (!part.empty())
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

bool isFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// One subdirectory section of index.theme. Fields the file leaves unset keep these defaults, so a
// section with no Type is a Threshold directory with threshold 2.
struct ThemeDirectory {
    std::string subdir;
    int size = 0;
    int scale = 1;
    int minSize = 0;
    int maxSize = 0;
    int threshold = 2;
    enum { Fixed, Scalable, Threshold } type = Threshold;

    // A directory of size 48 matches only 48 when Fixed, 46 to 50 as Threshold with threshold 2,
    // and MinSize to MaxSize when Scalable.
    bool matches(int wanted) const
    {
        switch (type) {
        case Fixed:
            return size == wanted;
        case Scalable:
            return minSize <= wanted && wanted <= maxSize;
        case Threshold:
            break;
        }
        return size - threshold <= wanted && wanted <= size + threshold;
    }
    // Zero whenever matches is true (for Fixed it is the plain difference). Otherwise it is the
    // gap to the nearest matching size: a Threshold directory of size 32 and threshold 2 is 14
    // away from 48.
    int distance(int wanted) const
    {
        switch (type) {
        case Fixed:
            return std::abs(size - wanted);
        case Scalable:
            return wanted < minSize ? minSize - wanted : wanted > maxSize ? wanted - maxSize : 0;
        case Threshold:
            break;
        }
        return wanted < size - threshold ? size - threshold - wanted
            : wanted > size + threshold  ? wanted - size - threshold
                                         : 0;
    }
};

// roots follow the order of the base folders; directories keep index.theme order, with Size 0
// entries left out.
struct ThemeIndex {
    std::vector<std::string> roots;  // <base>/<theme> folders that exist
    std::vector<std::string> inherits;
    std::vector<ThemeDirectory> directories;
};

// A tiny reader for index.theme: [Group] headers and Key=Value lines.
std::map<std::string, std::map<std::string, std::string>> readIni(const std::string& path)
{
    // Lines before any header go to the group named by an empty string. A repeated key keeps its
    // last value, and a missing file gives no groups.
    std::map<std::string, std::map<std::string, std::string>> groups;
    std::ifstream in(path);
    std::string line, group;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            group = line.substr(1, line.find(']') - 1);
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = line.substr(0, eq);
        while (!key.empty() && key.back() == ' ')
            key.pop_back();
        std::string value = line.substr(eq + 1);
        while (!value.empty() && value.front() == ' ')
            value.erase(value.begin());
        groups[group][key] = value;
    }
    return groups;
}

// strtol reads a leading number, so 48px gives 48. Text not starting with a number, or a missing
// key, gives fallback, and huge values are clamped to the int range.
int toInt(const std::map<std::string, std::string>& group, const char* key, int fallback)
{
    const auto it = group.find(key);
    if (it == group.end())
        return fallback;
    char* end = nullptr;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    return end == it->second.c_str() ? fallback : int(std::clamp(v, long(INT_MIN), long(INT_MAX)));
}

// The icon files of one folder by icon name (the file name without its image extension; of two
// files of one name the extension first in kExtensions wins), listed again whenever the folder's
// modification time moves.
using IconFiles = std::unordered_map<std::string, std::string>;
// files is shared and immutable, so a listing already handed out stays valid after the folder is
// listed again.
struct FolderListing {
    timespec mtime {};
    std::chrono::steady_clock::time_point checked;
    std::shared_ptr<const IconFiles> files;
};

// A folder or index.theme is looked at again only this long after it was last looked at: a
// Start menu's worth of lookups then costs one look per folder, not one per icon, and a change
// is seen at most this late.
constexpr auto kRecheckAfter = std::chrono::seconds(1);

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::shared_ptr<const IconFiles> iconFilesOf(const std::vector<std::string>& names)
{
    auto files = std::make_shared<IconFiles>();
    std::unordered_map<std::string, std::size_t> rank;
    for (const auto& file : names) {
        for (std::size_t k = 0; k < std::size(kExtensions); ++k) {
            const std::string ext(kExtensions[k]);
            if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0)
                continue;
            const std::string name = file.substr(0, file.size() - ext.size());
            const auto known = rank.find(name);
            if (known == rank.end() || k < known->second) {
                rank[name] = k;
                (*files)[name] = file;
            }
            break;
        }
    }
    return files;
}

// Entries are never removed, so memory grows with the number of distinct themes, base lists and
// folders looked at.
class IconCache {
public:
    static IconCache& instance()
    {
        static IconCache cache;
        return cache;
    }

    std::shared_ptr<const ThemeIndex> theme(const std::string& name, const std::vector<std::string>& bases)
    {
        // The key joins the theme name and the base folders with newlines, so one theme searched
        // under two base lists is cached twice.
        std::string key = name;
        for (const auto& b : bases)
            key += '\n' + b;
        std::lock_guard lock(mutex_);
        auto& entry = themes_[key];
        const auto now = std::chrono::steady_clock::now();
        if (entry.index && now - entry.checked < kRecheckAfter)
            return entry.index;
        // checked is set before the stat, so even a reload counts as the check for the next
        // second.
        entry.checked = now;
        // index.theme of the first root decides; reread when its time moves.
        timespec stamp {};
        std::string indexPath;
        for (const auto& base : bases) {
            const std::string candidate = base + "/" + name + "/index.theme";
            struct stat st {};
            if (::stat(candidate.c_str(), &st) == 0) {
                indexPath = candidate;
                stamp = st.st_mtim;
                break;
            }
        }
        // Only the first index.theme found counts. The same path with the same time keeps the
        // loaded index.
        if (entry.index && entry.path == indexPath && entry.stamp.tv_sec == stamp.tv_sec
            && entry.stamp.tv_nsec == stamp.tv_nsec)
            return entry.index;
        entry.path = indexPath;
        entry.stamp = stamp;
        entry.index = load(name, bases, indexPath);
        return entry.index;
    }

    // The icon files in folder; none when it does not exist.
    std::shared_ptr<const IconFiles> files(const std::string& folder)
    {
        // Paths that are not folders share this empty listing and are stored with a zero time, so
        // they too are looked at again only after kRecheckAfter.
        static const auto none = std::make_shared<const IconFiles>();
        const auto now = std::chrono::steady_clock::now();
        {
            std::lock_guard lock(mutex_);
            const auto it = folders_.find(folder);
            if (it != folders_.end() && now - it->second.checked < kRecheckAfter)
                return it->second.files;
        }
        // The stat and the listing run outside the lock. Two callers may then list the same
        // folder, and the later store replaces the earlier one.
        struct stat st {};
        const bool isFolder = ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        {
            std::lock_guard lock(mutex_);
            const auto it = folders_.find(folder);
            // An unchanged folder time keeps the old listing and restarts the recheck period.
            if (it != folders_.end() && isFolder && sameTime(it->second.mtime, st.st_mtim)) {
                it->second.checked = now;
                return it->second.files;
            }
        }
        const auto listed = isFolder ? iconFilesOf(textfiles::listFolder(folder)) : none;
        std::lock_guard lock(mutex_);
        folders_[folder] = {isFolder ? st.st_mtim : timespec {}, now, listed};
        return listed;
    }

private:
    // Every base holding a folder of the theme's name becomes a root, even when only another base
    // has index.theme. Without index.theme or its Icon Theme group, the theme has roots but no
    // directories and no inherits, so lookups in it find nothing.
    static std::shared_ptr<const ThemeIndex> load(const std::string& name, const std::vector<std::string>& bases,
                                                  const std::string& indexPath)
    {
        auto index = std::make_shared<ThemeIndex>();
        for (const auto& base : bases)
            if (isDirectory(base + "/" + name))
                index->roots.push_back(base + "/" + name);
        if (indexPath.empty())
            return index;
        const auto ini = readIni(indexPath);
        const auto head = ini.find("Icon Theme");
        if (head == ini.end())
            return index;
        auto value = [&](const char* key) {
            const auto it = head->second.find(key);
            return it == head->second.end() ? std::string() : it->second;
        };
        index->inherits = splitList(value("Inherits"), ',');
        // ScaledDirectories are appended after Directories, and a listed name with no group of its
        // own is skipped.
        auto directories = splitList(value("Directories"), ',');
        for (const auto& extra : splitList(value("ScaledDirectories"), ','))
            directories.push_back(extra);
        for (const auto& subdir : directories) {
            const auto group = ini.find(subdir);
            if (group == ini.end())
                continue;
            ThemeDirectory d;
            d.subdir = subdir;
            d.size = toInt(group->second, "Size", 0);
            d.scale = toInt(group->second, "Scale", 1);
            // MinSize and MaxSize default to Size, so a Scalable directory without them matches
            // only its Size.
            d.minSize = toInt(group->second, "MinSize", d.size);
            d.maxSize = toInt(group->second, "MaxSize", d.size);
            d.threshold = toInt(group->second, "Threshold", 2);
            const auto type = group->second.find("Type");
            if (type != group->second.end())
                d.type = type->second == "Fixed" ? ThemeDirectory::Fixed
                    : type->second == "Scalable" ? ThemeDirectory::Scalable
                                                 : ThemeDirectory::Threshold;
            if (d.size > 0)
                index->directories.push_back(d);
        }
        return index;
    }

    // path is the index.theme that was read (empty when none), stamp is its modification time, and
    // checked is the last time either was looked at.
    struct ThemeEntry {
        std::string path;
        timespec stamp {};
        std::chrono::steady_clock::time_point checked;
        std::shared_ptr<const ThemeIndex> index;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, ThemeEntry> themes_;
    std::unordered_map<std::string, FolderListing> folders_;
};

// Only an index.theme that is a regular file marks a theme as installed; a bare folder does not.
bool themeInstalled(const std::string& name, const std::vector<std::string>& bases)
{
    for (const auto& base : bases)
        if (isFile(base + "/" + name + "/index.theme"))
            return true;
    return false;
}

std::string configuredTheme()
{
    const QString config = QString::fromStdString(configFolder());
    // KDE keeps it in kdeglobals, GTK desktops in the GTK settings file.
    const QSettings kde(config + "/kdeglobals", QSettings::IniFormat);
    const QString kdeTheme = kde.value("Icons/Theme").toString();
    if (!kdeTheme.isEmpty())
        return kdeTheme.toStdString();
    const QSettings gtk(config + "/gtk-3.0/settings.ini", QSettings::IniFormat);
    return gtk.value("Settings/gtk-icon-theme-name").toString().toStdString();
}

// The icon's file in one theme folder, in the first image format it has.
std::string fileIn(const std::string& folder, const std::string& name)
{
    // The name is looked up in the cached listing, so a lookup costs no stat per icon or per
    // extension.
    const auto files = IconCache::instance().files(folder);
    const auto found = files->find(name);
    return found == files->end() ? std::string() : folder + "/" + found->second;
}

std::string lookupInTheme(const ThemeIndex& theme, const std::string& name, int size)
{
    // The first pass returns the first directory, in index.theme order, that matches the size and
    // holds the icon, trying roots in order.
    for (const auto& dir : theme.directories) {
        if (dir.scale != 1 || !dir.matches(size))
            continue;
        for (const auto& root : theme.roots)
            if (std::string found = fileIn(root + "/" + dir.subdir, name); !found.empty())
                return found;
    }
    std::string closest;
    int best = INT_MAX;
    // Otherwise the nearest directory wins, and distance >= best skips ties so the earlier one is
    // kept. With Fixed 32 and Fixed 64 and size 48, both are 16 away, and 32 is used if it has the
    // icon. Directories with a Scale other than 1 are never used.
    for (const auto& dir : theme.directories) {
        const int distance = dir.distance(size);
        if (dir.scale != 1 || distance >= best)
            continue;
        for (const auto& root : theme.roots)
            if (std::string found = fileIn(root + "/" + dir.subdir, name); !found.empty()) {
                closest = found;
                best = distance;
                break;
            }
    }
    return closest;
}

std::string lookupWithParents(const std::string& themeName, const std::string& name, int size,
                              const IconThemeContext& context, std::set<std::string>& visited)
{
    // visited breaks inheritance cycles and is shared across a whole findIconFile call, so a theme
    // reached twice, hicolor included, is searched once.
    if (!visited.insert(themeName).second)
        return {};
    const auto theme = IconCache::instance().theme(themeName, context.baseFolders);
    if (std::string found = lookupInTheme(*theme, name, size); !found.empty())
        return found;
    // Parents are searched depth-first: the first parent's own parents come before the second
    // parent.
    for (const auto& parent : theme->inherits)
        if (std::string found = lookupWithParents(parent, name, size, context, visited); !found.empty())
            return found;
    return {};
}

std::string stripImageExtension(const std::string& name)
{
    for (const char* ext : kExtensions) {
        const std::string e(ext);
        if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0)
            return name.substr(0, name.size() - e.size());
    }
    return name;
}

} // namespace

IconThemeContext defaultIconThemeContext()
{
    // Base folders run from the user's ~/.icons through the common and system data folders.
    // Earlier ones give earlier roots of a theme and supply its index.theme.
    IconThemeContext context;
    const std::string home = env("HOME");
    if (!home.empty())
        context.baseFolders.push_back(home + "/.icons");
    context.baseFolders.push_back(commonAppDataFolder() + "/icons");
    for (const auto& dir : systemDataFolders())
        context.baseFolders.push_back(dir + "/icons");
    context.pixmapFolders.push_back("/usr/share/pixmaps");
    return context;
}

std::string effectiveIconTheme(const IconThemeContext& context)
{
    // Precedence is an explicit theme, then the desktop's configured theme if installed, then
    // breeze, Adwaita and hicolor; hicolor is returned even when not installed.
    if (!context.theme.empty())
        return context.theme;
    if (const std::string configured = configuredTheme();
        !configured.empty() && themeInstalled(configured, context.baseFolders))
        return configured;
    for (const char* candidate : {"breeze", "Adwaita"})
        if (themeInstalled(candidate, context.baseFolders))
            return candidate;
    return "hicolor";
}

std::string findIconFile(const std::string& name, int size, const IconThemeContext& context)
{
    if (name.empty())
        return {};
    // Absolute names are checked as files, and other names with a slash give nothing. An image
    // extension is dropped, so firefox.png looks up firefox.
    if (name.front() == '/')
        return isFile(name) ? name : std::string();
    if (name.find('/') != std::string::npos)
        return {};
    const std::string bare = stripImageExtension(name);
    std::set<std::string> visited;
    if (std::string found = lookupWithParents(effectiveIconTheme(context), bare, size, context, visited);
        !found.empty())
        return found;
    if (std::string found = lookupWithParents("hicolor", bare, size, context, visited); !found.empty())
        return found;
    for (const auto& folder : context.pixmapFolders)
        for (const char* ext : kExtensions)
            if (isFile(folder + "/" + bare + ext))
                return folder + "/" + bare + ext;
    return {};
}

std::string findIconFile(const std::string& name, int size)
{
    return findIconFile(name, size, defaultIconThemeContext());
}

// The result is the theme name, a colon and a hash of the collected times. Callers can compare two
// results to notice changes in the folders a lookup reads.
std::string iconLookupState(const IconThemeContext& context)
{
    const std::string themeName = effectiveIconTheme(context);
    std::string times;
    const auto add = [&times](const std::string& path) {
        struct stat st {};
        // A missing path adds only the separator, so its appearing or disappearing changes the
        // string.
        if (::stat(path.c_str(), &st) == 0)
            times += std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec);
        times += ';';
    };
    // A theme installed or removed in a base folder changes the base folder's time.
    for (const auto& base : context.baseFolders)
        add(base);
    for (const auto& folder : context.pixmapFolders)
        add(folder);
    // The themes a lookup may visit: the theme, the themes it inherits, and hicolor.
    std::vector<std::string> pending{themeName, "hicolor"};
    std::set<std::string> visited;
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        if (!visited.insert(name).second)
            continue;
        times += name + ':';
        // Theme data comes from IconCache, so a change to index.theme shows up here at most
        // kRecheckAfter late.
        const auto theme = IconCache::instance().theme(name, context.baseFolders);
        for (const auto& root : theme->roots) {
            add(root);
            add(root + "/index.theme");
            for (const auto& dir : theme->directories)
                add(root + "/" + dir.subdir);
        }
        // pending is a stack and visited skips repeats, so each inherited theme is added once,
        // even when themes inherit each other in a cycle.
        pending.insert(pending.end(), theme->inherits.begin(), theme->inherits.end());
    }
    return themeName + ':' + std::to_string(std::hash<std::string>{}(times));
}

std::string iconFileForPath(const std::string& path, int size, const IconThemeContext& context)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    std::vector<std::string> names;
    if (S_ISDIR(st.st_mode)) {
        names = {"folder", "inode-directory"};
    } else if (isDesktopFile(path)) {
        const auto entry = readDesktopEntry(path);
        if (!entry)
            return {};
        // A named icon that no theme has falls back to the generic program icon, as menus do;
        // a file named by path has no stand-in, so a broken one shows nothing.
        if (!entry->icon.empty() && entry->icon.front() == '/')
            return isFile(entry->icon) ? entry->icon : std::string();
        // An empty Icon stays in the list; findIconFile returns nothing for it, and the generic
        // names follow.
        names = {entry->icon, "application-x-executable", "application-x-generic"};
    } else {
        static const QMimeDatabase mimeDatabase;
        const QMimeType type = mimeDatabase.mimeTypeForFile(QString::fromStdString(path));
        names = {type.iconName().toStdString(), type.genericIconName().toStdString()};
        if (S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR))
            names.push_back("application-x-executable");
        names.push_back("text-x-generic");
        names.push_back("unknown");
    }
    // The theme is worked out once (it reads the desktop's settings), not once per name.
    IconThemeContext resolved = context;
    resolved.theme = effectiveIconTheme(context);
    // Names are tried in order, and the first one found in any theme or pixmap folder is returned.
    for (const auto& name : names)
        if (std::string found = findIconFile(name, size, resolved); !found.empty())
            return found;
    return {};
}

std::string iconFileForPath(const std::string& path, int size)
{
    return iconFileForPath(path, size, defaultIconThemeContext());
}

} // namespace platform
