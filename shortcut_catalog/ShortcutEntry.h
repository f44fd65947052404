#pragma once

#include "AppInfo.h"

#include <QFileInfo>

// What counts as a Start-menu shortcut on this platform, and the record made from one.
namespace ShortcutEntry {

// A program a user would pick: a .desktop application or link that is neither NoDisplay nor
// Hidden, or a symbolic link to anything else that exists.
bool isShortcut(const QFileInfo& file);

// Entries listed directly in a Start-menu folder: folders and shortcuts.
bool isListed(const QFileInfo& file);

// The record for a path: name, absolute path as description, the localized name (the file
// name when there is none) as display name.
AppInfoPtr makeAppInfo(const QString& path);

} // namespace ShortcutEntry
