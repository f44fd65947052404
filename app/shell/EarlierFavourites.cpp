/*
 * Copies the configuration and records files from an earlier data folder into a new one. adopt
 * acts only when both folders are named, the new folder has no Records.txt yet and the old one
 * does. Files already present at the target are never overwritten, and a failed copy is logged and
 * skipped.
 */
#include "EarlierFavourites.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Logging.h"

namespace EarlierFavourites {

QStringList fileNames()
{
    return {QStringLiteral("config.txt"), QStringLiteral("settingMac.ini"), QStringLiteral("Records.txt")};
}

QStringList adopt(const QString& from, const QString& to)
{
    const QString records = QStringLiteral("/Records.txt");
    // Once Records.txt exists in the target, later calls copy nothing, so adoption happens at most
    // once per folder.
    if (from.isEmpty() || to.isEmpty() || QFileInfo::exists(to + records) || !QFileInfo(from + records).isFile())
        return {};
    QStringList copied;
    QDir().mkpath(to);
    for (const QString& name : fileNames()) {
        const QString source = from + '/' + name;
        const QString target = to + '/' + name;
        // Source files that are absent, and target files already present, are skipped one by one;
        // the remaining files are still tried.
        if (!QFileInfo(source).isFile() || QFileInfo::exists(target))
            continue;
        QFile file(source);
        if (file.copy(target)) {
            copied << name;
            continue;
        }
        qWarning().noquote() << "cannot copy" << QDir::toNativeSeparators(source) << "to"
                             << QDir::toNativeSeparators(target) << ":" << file.errorString();
        logPrintf("EarlierFavourites::adopt", 3, "cannot copy %s to %s: %s", qUtf8Printable(QDir::toNativeSeparators(source)),
                  qUtf8Printable(QDir::toNativeSeparators(target)), qUtf8Printable(file.errorString()));
    }
    if (!copied.isEmpty()) {
        const QString names = copied.join(QStringLiteral(", "));
        qDebug().noquote() << "favourites from before:" << names << "copied from" << QDir::toNativeSeparators(from);
        logPrintf("EarlierFavourites::adopt", 6, "favourites from before: %s copied from %s", qUtf8Printable(names),
                  qUtf8Printable(QDir::toNativeSeparators(from)));
    }
    // Returns the names actually copied, which is empty when nothing was adopted.
    return copied;
}

} // namespace EarlierFavourites
