/*
 * Creates a private temporary folder per object and writes, makes or removes paths inside it for
 * tests. Relative names are resolved against the folder root, and errors are raised as
 * std::runtime_error.
 */
#include "FixtureTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace corvane::test {

// QTemporaryDir replaces XXXXXX with random characters; the constructor throws when the folder
// cannot be created.
FixtureTree::FixtureTree()
    : m_dir(QDir::tempPath() + "/corvane-fixture-XXXXXX")
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a fixture folder");
}

QString FixtureTree::path(const QString& relative) const
{
    // An empty relative path returns the root itself.
    return relative.isEmpty() ? m_dir.path() : m_dir.path() + '/' + relative;
}

void FixtureTree::write(const QString& relative, const QByteArray& content) const
{
    const QString target = path(relative);
    // The result of mkpath is not checked, so a failure here shows up as the open failing below.
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    // A short write also counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write fixture file " + target.toStdString());
}

void FixtureTree::makeDir(const QString& relative) const
{
    if (!QDir().mkpath(path(relative)))
        throw std::runtime_error("cannot create fixture folder " + relative.toStdString());
}

void FixtureTree::remove(const QString& relative) const
{
    const QString target = path(relative);
    // A missing path is not an error: removal simply fails without throwing.
    if (QFileInfo(target).isDir())
        QDir(target).removeRecursively();
    else
        QFile::remove(target);
}

} // namespace corvane::test
