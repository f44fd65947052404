#pragma once

// Fixtures the Windows backend tests make in their own (throwaway) prefix: a temporary folder,
// shortcuts written through the shell link, registry keys removed again at the end.
#include <string>
#include <vector>

#include <windows.h>

namespace wintest {

std::wstring wide(const std::string& text);
std::string narrow(const std::wstring& text);

// A fresh folder under the temporary folder (or under parent), removed with everything in it
// when it goes.
class TempFolder {
public:
    explicit TempFolder(const std::wstring& parent = {});
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::wstring& path() const { return _path; }
    std::wstring file(const std::wstring& name) const { return _path + L"\\" + name; }

private:
    std::wstring _path;
};

struct ShortcutFields {
    std::wstring target;
    std::wstring arguments;
    std::wstring description;
    std::wstring workingFolder;
    std::wstring iconFile;
    int iconIndex = 0;
};

// Writes a .lnk file; false when the shell link could not be made or saved.
bool writeShortcut(const std::wstring& file, const ShortcutFields& fields);

// A key below HKEY_CURRENT_USER deleted with its sub-keys when it goes.
class ScratchKey {
public:
    explicit ScratchKey(std::wstring path);
    ~ScratchKey();
    ScratchKey(const ScratchKey&) = delete;
    ScratchKey& operator=(const ScratchKey&) = delete;
    const std::wstring& path() const { return _path; }
    // Sets a string value in a sub-key (created on the way); false on failure.
    bool set(const std::wstring& subKey, const std::wstring& name, const std::wstring& value) const;

private:
    std::wstring _path;
};

std::wstring executablePath();

// The users' shared folder (%PUBLIC%), whose path is plain ASCII. Wine's shell link keeps only
// the ANSI code page's form of its target, so a test's shortcut targets lie there rather than in
// the profile, whose name holds letters of two scripts; Windows keeps them whole.
std::wstring sharedFolder();

// A 32 x 32 icon file of one 32-bit image: the top half opaque red, the bottom half blue at
// alpha 0x80. Without alpha every pixel's alpha is 0 and the mask hides the left half instead.
bool writeIconFile(const std::wstring& path, bool withAlpha);

} // namespace wintest
