#pragma once

// Fixture writers for Start-menu, icon-theme and packaged-app folders (waits: Waiting.h).

#include "Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QThread>

#include <functional>
#include <utility>
#include <vector>

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace corvane::test {

inline bool writeTextFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Writes a .desktop file with a [Desktop Entry] group made of the given key/value lines.
inline bool writeDesktopFile(const QString& path, const std::vector<std::pair<QString, QString>>& fields)
{
    QByteArray text = "[Desktop Entry]\n";
    for (const auto& [key, value] : fields)
        text += (key + '=' + value + '\n').toUtf8();
    return writeTextFile(path, text);
}

// A Type=Application entry named name that runs exec and shows icon.
inline bool writeAppEntry(const QString& path, const QString& name, const QString& icon = "fixture-app",
                          const QString& exec = "true")
{
    return writeDesktopFile(path, {{"Type", "Application"}, {"Name", name}, {"Icon", icon}, {"Exec", exec}});
}

// A small opaque PNG of size x size pixels.
inline bool writePng(const QString& path, int size, QColor colour = Qt::darkCyan)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

inline bool writeSvg(const QString& path, QColor colour = Qt::darkMagenta)
{
    return writeTextFile(path, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
                                              "viewBox=\"0 0 16 16\"><rect x=\"2\" y=\"2\" width=\"12\" height=\"12\" "
                                              "fill=\"%1\"/></svg>\n")
                                   .arg(colour.name())
                                   .toUtf8());
}

// An icon theme folder <iconsRoot>/<theme> with index.theme and the given sub-folders
// (e.g. "48x48/apps" of size 48, "scalable/apps" scalable).
inline bool writeIconTheme(const QString& iconsRoot, const QString& theme, const QStringList& directories,
                           const QString& inherits = {})
{
    QByteArray text = "[Icon Theme]\nName=" + theme.toUtf8() + "\n";
    if (!inherits.isEmpty())
        text += "Inherits=" + inherits.toUtf8() + "\n";
    text += "Directories=" + directories.join(',').toUtf8() + "\n";
    for (const QString& dir : directories) {
        text += "\n[" + dir.toUtf8() + "]\n";
        if (dir.startsWith("scalable"))
            text += "Size=48\nMinSize=8\nMaxSize=512\nType=Scalable\n";
        else
            text += "Size=" + dir.section('x', 0, 0).toUtf8() + "\nType=Fixed\n";
        QDir().mkpath(iconsRoot + '/' + theme + '/' + dir);
    }
    return writeTextFile(iconsRoot + '/' + theme + "/index.theme", text);
}

// The per-user data folder of this test process ($XDG_DATA_HOME).
inline QString dataHome()
{
    return qEnvironmentVariable("XDG_DATA_HOME");
}

// A hicolor theme in $XDG_DATA_HOME/icons with a few icons: "fixture-app" (48 px PNG),
// "fixture-svg" (scalable), "folder", "text-x-generic" and "application-x-executable".
inline void installFixtureIconTheme()
{
    const QString root = dataHome() + "/icons";
    writeIconTheme(root, "hicolor", {"48x48/apps", "48x48/places", "48x48/mimetypes", "scalable/apps"});
    writePng(root + "/hicolor/48x48/apps/fixture-app.png", 48);
    writePng(root + "/hicolor/48x48/apps/application-x-executable.png", 48, Qt::gray);
    writePng(root + "/hicolor/48x48/places/folder.png", 48, Qt::yellow);
    writePng(root + "/hicolor/48x48/mimetypes/text-x-generic.png", 48, Qt::white);
    writeSvg(root + "/hicolor/scalable/apps/fixture-svg.svg");
}

// The lines a stand-in program logged, each split into its arguments.
inline std::vector<QStringList> standInCalls(const QString& logPath)
{
    QFile file(logPath);
    std::vector<QStringList> calls;
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            calls.push_back(QString::fromUtf8(line).split('\t'));
    return calls;
}

} // namespace corvane::test
