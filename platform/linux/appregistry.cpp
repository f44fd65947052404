/*
 * Lists the packaged Flatpak and Snap apps whose .desktop files are exported into a set of
 * folders, keyed "AppX" plus the app id. Every public call refreshes first: the cached map is
 * rebuilt in full only when a folder's modification time differs from the one seen last, and the
 * first call always reads. Entries are read in folder order and, within a folder, in sorted file
 * order, and that order decides which file speaks for an app that has several.
 */
#include "appregistry.h"

#include "desktop_entry.h"
#include "icon_theme.h"
#include "paths.h"
#include "textfiles.h"

#include <algorithm>
#include <map>
#include <sys/stat.h>

namespace platform {
namespace {

constexpr int kIconSize = 256;

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// "org.example.App" is owned by "example.org"; Snap names carry no owner, so the packaging
// system stands in.
std::string companyOf(const DesktopEntry& entry)
{
    // Without a Flatpak id, a dotted app id with no Snap instance name counts as Flatpak; anything
    // else counts as Snap.
    if (entry.flatpakId.empty())
        return entry.snapInstanceName.empty() && entry.packagedAppId.find('.') != std::string::npos ? "Flatpak" : "Snap";
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Only segments followed by a dot are kept, which drops the last one: "org.example.App" yields
    // org and example, reversed into "example.org"; an id without a dot yields "Flatpak".
    for (std::size_t dot; (dot = entry.flatpakId.find('.', start)) != std::string::npos; start = dot + 1)
        parts.push_back(entry.flatpakId.substr(start, dot - start));
    if (parts.empty())
        return "Flatpak";
    std::string owner;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        owner += (owner.empty() ? "" : ".") + *it;
    return owner;
}

} // namespace

// The folders where Flatpak (the user's and the system's) and Snap export their apps' .desktop files.
std::vector<std::string> packagedAppSources()
{
    return {commonAppDataFolder() + "/flatpak/exports/share/applications",
            "/var/lib/flatpak/exports/share/applications", "/var/lib/snapd/desktop/applications"};
}

struct PackagedAppRegistry::Impl {
    std::vector<std::string> folders;
    std::vector<timespec> times;      // per folder; zero when it did not exist
    bool listed = false;
    std::map<std::string, PackagedApp> keys;

    // True on the first call, and whenever any folder's mtime moved. A missing folder stats as
    // zero, so its appearing or vanishing counts as a change. Stored times are updated while they
    // are compared.
    bool changed()
    {
        bool moved = !listed;
        for (std::size_t i = 0; i < folders.size(); ++i) {
            struct stat st {};
            const timespec now = ::stat(folders[i].c_str(), &st) == 0 ? st.st_mtim : timespec {};
            if (!sameTime(now, times[i])) {
                times[i] = now;
                moved = true;
            }
        }
        return moved;
    }

    void refresh()
    {
        if (!changed())
            return;
        listed = true;
        keys.clear();
        for (const auto& folder : folders) {
            std::vector<std::string> files;
            for (const auto& name : textfiles::listFolder(folder))
                if (name.size() > 8 && name.compare(name.size() - 8, 8, ".desktop") == 0)
                    files.push_back(folder + "/" + name);
            std::sort(files.begin(), files.end());
            for (const auto& file : files)
                addEntry(folder, file);
        }
    }

    void addEntry(const std::string& folder, const std::string& file)
    {
        const auto entry = readDesktopEntry(file);
        if (!entry || entry->kind != DesktopEntryKind::Packaged || entry->packagedAppId.empty() || entry->noDisplay
            || entry->hidden || (!entry->type.empty() && entry->type != "Application"))
            return;
        const std::string key = "AppX" + entry->packagedAppId;
        // Of several files of one app, the one named after its id speaks for it.
        const std::string ownName = "/" + entry->packagedAppId + ".desktop";
        const bool own = file.size() >= ownName.size() && file.compare(file.size() - ownName.size(), ownName.size(), ownName) == 0;
        // The first file seen for a key keeps it, unless a later one is the file named after the
        // id, which replaces it.
        if (keys.count(key) && !own)
            return;

        IconThemeContext icons = defaultIconThemeContext();
        // Flatpak exports icons next to its applications folder.
        const auto share = folder.rfind("/applications");
        // For example, /var/lib/flatpak/exports/share/applications puts
        // /var/lib/flatpak/exports/share/icons ahead of the default icon folders.
        if (share != std::string::npos)
            icons.baseFolders.insert(icons.baseFolders.begin(), folder.substr(0, share) + "/icons");
        keys[key] = {key, entry->name, entry->comment, findIconFile(entry->icon, kIconSize, icons), companyOf(*entry),
                     entry->packagedAppId};
    }
};

PackagedAppRegistry::PackagedAppRegistry(std::vector<std::string> sources)
    : d(std::make_unique<Impl>())
{
    // The sources are the folders where Flatpak and Snap export their apps' .desktop files.
    d->folders = std::move(sources);
    // Zero times match a folder that does not exist; because listed is still false, the first call
    // reads anyway.
    d->times.assign(d->folders.size(), timespec {});
}

PackagedAppRegistry::~PackagedAppRegistry() = default;

std::uint32_t PackagedAppRegistry::changeCount()
{
    d->refresh();
    // The number of apps listed after filtering and merging duplicate files, not the number of
    // files.
    return std::uint32_t(d->keys.size());
}

std::vector<std::string> PackagedAppRegistry::appKeys()
{
    d->refresh();
    std::vector<std::string> names;
    // The keys come out sorted because the map orders them.
    for (const auto& [key, app] : d->keys)
        names.push_back(key);
    return names;
}

std::optional<PackagedApp> PackagedAppRegistry::app(const std::string& key)
{
    d->refresh();
    const auto it = d->keys.find(key);
    if (it == d->keys.end())
        return std::nullopt;
    return it->second;
}

} // namespace platform
