/*
 * Finds a picture file for a program or image path and resolves desktop-entry Icon values,
 * searching only the hicolor theme and the pixmaps folders under the XDG data folders.
 * programIconFile tries the file itself, then an icon named after the program, then the Icon of an
 * installed .desktop file whose target is the program. themeIcon does the theme and pixmaps search
 * for both public functions.
 */
#include "file_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "desktop_entry.h"
#include "paths.h"

namespace platform {
namespace {

QStringList dataDirs()
{
    // The user folder (XDG_DATA_HOME, else ~/.local/share) is searched first.
    QStringList dirs;
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    dirs << (home.isEmpty() ? QDir::homePath() + "/.local/share" : home);
    for (const auto& dir : systemDataFolders())
        dirs << QString::fromStdString(dir);
    return dirs;
}

bool isImageFile(const QString& path)
{
    static const QStringList suffixes{"png", "svg", "svgz", "xpm", "ico", "jpg", "jpeg", "bmp"};
    // The extension check is case-insensitive, so ICON.PNG counts, and the path must be an
    // existing regular file.
    return QFileInfo(path).isFile() && suffixes.contains(QFileInfo(path).suffix().toLower());
}

// Largest fixed-size hicolor entry, then a scalable one, then the pixmaps folder.
QString themeIcon(const QString& name)
{
    if (name.isEmpty() || name.contains('/'))
        return {};
    QString best;
    int bestSize = -1;
    QString scalable;
    for (const QString& root : dataDirs()) {
        const QDir theme(root + "/icons/hicolor");
        for (const QString& sizeDir : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const char* suffix : {".png", ".svg", ".xpm"}) {
                const QString file = theme.filePath(sizeDir + "/apps/" + name + suffix);
                if (!QFileInfo(file).isFile())
                    continue;
                bool ok = false;
                // The size is read from the folder name before its first x, so 48x48 gives 48. A
                // name that does not parse, such as scalable, becomes the scalable candidate, and
                // only the first such candidate is kept. On equal sizes the first file found wins.
                const int size = sizeDir.section('x', 0, 0).toInt(&ok);
                if (ok && size > bestSize) {
                    best = file;
                    bestSize = size;
                } else if (!ok && scalable.isEmpty()) {
                    scalable = file;
                }
            }
        }
    }
    if (!best.isEmpty())
        return best;
    if (!scalable.isEmpty())
        return scalable;
    // The first existing file in a pixmaps folder is returned.
    QStringList roots = dataDirs();
    roots << QStringLiteral("/usr/share");
    for (const QString& root : roots)
        for (const char* suffix : {".png", ".svg", ".xpm"})
            if (QFileInfo(root + "/pixmaps/" + name + suffix).isFile())
                return root + "/pixmaps/" + name + suffix;
    return {};
}

QString desktopFileIconFor(const QString& program)
{
    for (const QString& root : dataDirs()) {
        const QDir apps(root + "/applications");
        for (const QString& file : apps.entryList({"*.desktop"}, QDir::Files)) {
            const auto entry = readDesktopEntry(QFile::encodeName(apps.filePath(file)).toStdString());
            // Every .desktop file in each applications folder is parsed on each call. A match
            // needs target, as classify resolved it, to equal program exactly.
            if (entry && !entry->icon.empty() && QString::fromStdString(entry->target) == program)
                return QString::fromStdString(resolveIconName(entry->icon));
        }
    }
    return {};
}

} // namespace

std::string resolveIconName(const std::string& icon)
{
    const QString name = QString::fromStdString(icon);
    if (name.startsWith('/'))
        return QFileInfo(name).isFile() ? icon : std::string();
    return QFile::encodeName(themeIcon(name)).toStdString();
}

std::string programIconFile(const std::string& path)
{
    const QString file = QFile::decodeName(QByteArray::fromStdString(path));
    if (isImageFile(file))
        return path;
    // Program names keep their dots ("app-2.1"); only a Windows-style ".exe" is dropped.
    QString name = QFileInfo(file).fileName();
    if (name.endsWith(".exe", Qt::CaseInsensitive))
        name.chop(4);
    QString icon = themeIcon(name);
    // The .desktop scan runs only when no theme icon matches the base name.
    if (icon.isEmpty())
        icon = desktopFileIconFor(QFileInfo(file).absoluteFilePath());
    return QFile::encodeName(icon).toStdString();
}

} // namespace platform
