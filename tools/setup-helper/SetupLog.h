#pragma once

#include <filesystem>
#include <string>

// A path from the UTF-8 text the platform layer and the helper's arguments use.
std::filesystem::path pathFromUtf8(const std::string& text);

// The installer's log: time-stamped lines in a UTF-8 file (with a byte-order mark, so that
// Notepad reads it right), which the installer and the uninstaller write through this helper so
// that a silent run leaves its reasons behind. Every line also goes to standard output, which an
// interactive installer shows in its details list.
class SetupLog {
public:
    // An empty path: standard output only.
    explicit SetupLog(std::string path);

    // Begins the file afresh.
    void start() const;

    // Appends one line; a log that cannot be written does not stop the work it records.
    void write(const std::string& line) const;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};
