#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace corvane::test {

// A temporary folder tree a test fills with exactly the files it needs (a fake /proc, /sys,
// /etc, ...); removed with the object.
class FixtureTree
{
public:
    FixtureTree();

    QString path(const QString& relative = QString()) const;
    std::string root(const QString& relative = QString()) const { return path(relative).toStdString(); }

    // Writes content to relative, creating the folders above it.
    void write(const QString& relative, const QByteArray& content) const;
    void makeDir(const QString& relative) const;
    void remove(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

} // namespace corvane::test
