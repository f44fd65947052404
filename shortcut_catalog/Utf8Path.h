#pragma once

#include <QString>
#include <filesystem>
#include <string>

// The standard library's paths to and from Qt's text through UTF-8: its plain-string forms use
// the ANSI code page on Windows, which loses any letter outside it.
inline std::filesystem::path toFsPath(const QString& path)
{
    const QByteArray utf8 = path.toUtf8();
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()), std::size_t(utf8.size())));
}

inline QString fromFsPath(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), int(utf8.size()));
}
