/*
 * Presents desktop-entry files as shortcuts. isShortcutFile defers to isDesktopFile, and
 * readShortcut copies a parsed entry's fields into a Shortcut, or returns nothing when the entry
 * cannot be read.
 */
#include "shortcut.h"

#include "desktop_entry.h"

namespace platform {

bool isShortcutFile(const std::string& path)
{
    return isDesktopFile(path);
}

std::optional<Shortcut> readShortcut(const std::string& path)
{
    const auto entry = readDesktopEntry(path);
    if (!entry)
        return std::nullopt;
    Shortcut shortcut;
    shortcut.displayName = entry->name;
    shortcut.description = entry->comment;
    shortcut.target = entry->target;
    shortcut.arguments = entry->arguments;
    shortcut.workingFolder = entry->path;
    shortcut.iconSource = entry->icon;
    shortcut.packaged = entry->kind == DesktopEntryKind::Packaged;
    shortcut.packagedAppId = entry->packagedAppId;
    // An entry is listed only when it is neither NoDisplay nor Hidden and its type is Application
    // or Link.
    shortcut.listed = !entry->noDisplay && !entry->hidden && (entry->type == "Application" || entry->type == "Link");
    return shortcut;
}

} // namespace platform
