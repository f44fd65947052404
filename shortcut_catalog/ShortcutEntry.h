#pragma once

#include "AppInfo.h"

#include <QFileInfo>

// What counts as a Start-menu shortcut on this platform, and the record made from one.
namespace ShortcutEntry {

// A folder of entries. A shortcut file that points at a folder is a shortcut, although the
// toolkit reports it as the folder it points at.
bool isFolder(const QFileInfo& file);

// A program a user would pick: a shortcut file meant to be listed in menus, or a symbolic link
// to anything else that exists.
bool isShortcut(const QFileInfo& file);

// The record for a path: name, absolute path as description, the localized name (the file
// name when there is none) as display name.
AppInfoPtr makeAppInfo(const QString& path);

// The record of an entry listed directly in a Start-menu folder (a folder or a shortcut), from
// one reading of the file; null for anything else.
AppInfoPtr listedAppInfo(const QFileInfo& file);

} // namespace ShortcutEntry
