/*
 * Walks the tree below path, following folder links, and adds a record to results for each entry
 * that qualifies; an entry deeper than maxDepth is recorded whole when not empty, and the walk
 * then leaves its folder.
 */
#include "LinkScanner.h"

#include "ShortcutEntry.h"
#include "Utf8Path.h"

#include <filesystem>

namespace fs = std::filesystem;

void LinkScanner::scan()
{
    if (!results.empty())
        return;
    std::error_code error;
    fs::recursive_directory_iterator it(toFsPath(path), fs::directory_options::follow_directory_symlink, error);
    const fs::recursive_directory_iterator end;
    while (!error && it != end) {
        const fs::path canonical = fs::canonical(it->path(), error);
        if (error)
            return;
        const QString canonicalPath = fromFsPath(canonical);
        // depth() is 0 directly below path, so with maxDepth 10 an entry at depth 10 is the first
        // taken whole; an empty folder or zero-size file there is not recorded and the walk goes
        // on.
        if (it.depth() + 1 > maxDepth) {
            const bool empty = fs::is_empty(it->path(), error);
            if (error)
                return;
            if (!empty) {
                insertAppInfo(results, ShortcutEntry::makeAppInfo(canonicalPath));
                it.pop(error);
                continue;
            }
        } else {
            const QFileInfo file(fromFsPath(it->path()));
            const bool take = linksOnly ? (!ShortcutEntry::isFolder(file) && ShortcutEntry::isShortcut(file)) : file.isFile();
            if (take)
                insertAppInfo(results, ShortcutEntry::makeAppInfo(canonicalPath));
        }
        it.increment(error);
    }
}
