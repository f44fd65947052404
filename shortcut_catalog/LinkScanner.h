#pragma once

#include "AppInfo.h"

#include <QString>

// Collects the shortcuts below a Start-menu sub-folder as one flat list. Entries deeper than
// maxDepth are taken as they are (when not empty) and the walk leaves their folder, which also
// ends loops through folder links.
struct LinkScanner {
    QString path;
    AppInfoSet results;
    int maxDepth = 10;
    bool linksOnly = true;

    // Fills results once; an error of the walk ends it with what was found so far.
    void scan();
};
