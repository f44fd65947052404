/*
 * Writes the installer's log. Each line goes to standard output at once and, when a path is set,
 * is appended to the file with a local time stamp and a CR LF. start truncates the file to just
 * the byte-order mark, and write adds the mark itself to a missing or empty file.
 */
#include "SetupLog.h"

#include <cstdio>
#include <fstream>

#include "localclock.h"

std::filesystem::path pathFromUtf8(const std::string& text)
{
    // The bytes are taken as char8_t, so the path is read as UTF-8 and not in the process's code
    // page.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

SetupLog::SetupLog(std::string path)
    : _path(std::move(path))
{
}

void SetupLog::start() const
{
    if (_path.empty())
        return;
    std::ofstream file(pathFromUtf8(_path), std::ios::binary | std::ios::trunc);
    file << "\xEF\xBB\xBF";
}

void SetupLog::write(const std::string& line) const
{
    const platform::LocalTime now = platform::localTimeNow();
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, "[%04d-%02d-%02d %02d:%02d:%02d] ", now.fields.tm_year + 1900,
                  now.fields.tm_mon + 1, now.fields.tm_mday, now.fields.tm_hour, now.fields.tm_min, now.fields.tm_sec);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
    if (_path.empty())
        return;
    const std::filesystem::path file = pathFromUtf8(_path);
    std::error_code error;
    // A missing or empty file gets the byte-order mark first, so a log written without start still
    // begins with one.
    const bool fresh = !std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) == 0;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (fresh)
        out << "\xEF\xBB\xBF";
    out << stamp << line << "\r\n";
}
