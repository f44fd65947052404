#pragma once

#include "AppInfo.h"
#include "icon_snapshot_export.h"

#include <QByteArray>

#include <string>

// Icons of programs and files as PNG bytes. Safe on any thread.
class ICON_SNAPSHOT_EXPORT IconSnapshot {
public:
    // The icon the desktop shows for the file or folder at path, rendered at width x height and
    // encoded as PNG; empty on any failure.
    static QByteArray PNGFromFile(const std::wstring& path, int width, int height);
    static QByteArray PNGFromFile(const QString& path, int width, int height);
    // A packaged app's icon file: its bytes unchanged when it is a PNG, else the picture drawn
    // at width x height and encoded as PNG. Otherwise PNGFromFile of the entry's path.
    static QByteArray pngFromAppInfo(const AppInfo& app, int width, int height);
};
