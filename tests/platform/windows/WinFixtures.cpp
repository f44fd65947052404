/*
 * Helpers for the Windows tests: conversion between UTF-8 and UTF-16, a temporary folder deleted
 * with its contents, writers for shortcuts and a 32-pixel icon, a scratch registry key under the
 * current user, and the public folder and this program's own path.
 */
#include "WinFixtures.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace wintest {

std::wstring wide(const std::string& text)
{
    // The first call, without a buffer, returns the needed length in wide characters; the second
    // fills the string. Empty input gives 0 and an empty string.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), length);
    return result;
}

std::string narrow(const std::wstring& text)
{
    // Same two-call pattern in the other direction, counting UTF-8 bytes.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), length, nullptr, nullptr);
    return result;
}

TempFolder::TempFolder(const std::wstring& parent)
{
    // The process id and a counter shared by all folders of the process give each folder a name of
    // its own, such as ...-1234-3.
    static std::atomic<int> counter{0};
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    const std::wstring base = parent.empty() ? std::wstring(temp) : parent + L"\\";
    _path = base + L"corvane-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
    CreateDirectoryW(_path.c_str(), nullptr);
}

TempFolder::~TempFolder()
{
    std::wstring from = _path + L'\0'; // the shell's path lists end with two NULs
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // FOF_NO_UI deletes the whole tree without asking or showing progress.
    operation.fFlags = FOF_NO_UI;
    SHFileOperationW(&operation);
}

bool writeShortcut(const std::wstring& file, const ShortcutFields& fields)
{
    // Each call starts COM for itself and ends it with CoUninitialize before returning.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IShellLinkW* link = nullptr;
    IPersistFile* persist = nullptr;
    bool saved = SUCCEEDED(
        CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, reinterpret_cast<void**>(&link)));
    if (saved) {
        link->SetPath(fields.target.c_str());
        link->SetArguments(fields.arguments.c_str());
        link->SetDescription(fields.description.c_str());
        link->SetWorkingDirectory(fields.workingFolder.c_str());
        // The icon location is set only when a file is given, so a shortcut without one keeps its
        // target's icon.
        if (!fields.iconFile.empty())
            link->SetIconLocation(fields.iconFile.c_str(), fields.iconIndex);
        // saved holds only if the link object was created and its file interface found and saved.
        saved = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))
            && SUCCEEDED(persist->Save(file.c_str(), TRUE));
    }
    if (persist)
        persist->Release();
    if (link)
        link->Release();
    CoUninitialize();
    return saved;
}

ScratchKey::ScratchKey(std::wstring path)
    : _path(std::move(path))
{
    // Deleting here as well makes each test start from an empty key even if it already existed.
    RegDeleteTreeW(HKEY_CURRENT_USER, _path.c_str());
}

ScratchKey::~ScratchKey()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, _path.c_str());
}

bool ScratchKey::set(const std::wstring& subKey, const std::wstring& name, const std::wstring& value) const
{
    HKEY key = nullptr;
    // An empty subKey writes to the scratch key itself.
    const std::wstring path = subKey.empty() ? _path : _path + L"\\" + subKey;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    // The size in bytes includes the closing NUL: "abc" takes (3+1)*2 = 8.
    const bool set = RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                    DWORD((value.size() + 1) * sizeof(wchar_t)))
        == ERROR_SUCCESS;
    RegCloseKey(key);
    return set;
}

std::wstring sharedFolder()
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"PUBLIC", path, MAX_PATH);
    // A length of MAX_PATH or more means the buffer was too small; that, or an unset variable,
    // gives the default.
    return length > 0 && length < MAX_PATH ? std::wstring(path, length) : std::wstring(L"C:\\Users\\Public");
}

std::wstring executablePath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

bool writeIconFile(const std::wstring& path, bool withAlpha)
{
    constexpr int size = 32;
    std::vector<std::uint8_t> data;
    auto put16 = [&](std::uint16_t v) { data.insert(data.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); };
    auto put32 = [&](std::uint32_t v) { put16(std::uint16_t(v)); put16(std::uint16_t(v >> 16)); };
    // 40 header bytes, 32*32*4 = 4096 pixel bytes and 32 mask rows of 4 bytes make 4264.
    const std::uint32_t imageBytes = 40 + size * size * 4 + size * 4;
    put16(0); put16(1); put16(1);                          // icon directory of one image
    // The data offset of 22 is the 6-byte header plus the single 16-byte entry.
    data.insert(data.end(), {size, size, 0, 0}); put16(1); put16(32); put32(imageBytes); put32(22);
    // The height of 64 counts the colour rows and the mask rows together.
    put32(40); put32(size); put32(size * 2); put16(1); put16(32); put32(0); put32(size * size * 4);
    put32(0); put32(0); put32(0); put32(0);
    for (int row = size - 1; row >= 0; --row)              // bottom-up rows, BGRA
        for (int x = 0; x < size; ++x) {
            // The top half is red and the bottom blue; with alpha the top is opaque and the bottom
            // half-transparent, otherwise alpha is 0 and the mask decides.
            const bool top = row < size / 2;
            const std::uint8_t alpha = withAlpha ? (top ? 0xFF : 0x80) : 0;
            data.insert(data.end(), {std::uint8_t(top ? 0 : 0xFF), 0, std::uint8_t(top ? 0xFF : 0), alpha});
        }
    for (int row = 0; row < size; ++row)                   // mask: 1 = transparent
        data.insert(data.end(), {std::uint8_t(withAlpha ? 0 : 0xFF), std::uint8_t(withAlpha ? 0 : 0xFF), 0, 0});
    std::ofstream file(std::filesystem::path(path), std::ios::binary);
    file.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    return bool(file);
}

} // namespace wintest
