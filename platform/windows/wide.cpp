/*
 * Converts between the UTF-16 strings of Windows calls and UTF-8, reads environment variables
 * through that conversion, and rewrites path separators either way. A failed conversion gives an
 * empty string.
 */
#include "wide.h"

#include <windows.h>

#include <vector>

namespace platform::wide {

std::string toUtf8(const wchar_t* text, int length)
{
    // A negative length means null-terminated text; the terminator is then converted too and
    // removed below.
    if (!text || length == 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string result(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    if (length < 0 && !result.empty() && result.back() == '\0')
        result.pop_back();
    return result;
}

std::string toUtf8(const std::wstring& text)
{
    return toUtf8(text.c_str(), int(text.size()));
}

std::wstring fromUtf8(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring result(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size);
    return result;
}

std::string environment(const wchar_t* name)
{
    // Asked with no buffer, the call returns the size needed including the terminator, and zero
    // when the variable is unset.
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0)
        return {};
    std::vector<wchar_t> buffer(size);
    const DWORD length = GetEnvironmentVariableW(name, buffer.data(), size);
    // A fitting value returns its length without the terminator, below size; a value that grew
    // between the two calls gives an empty string.
    return length > 0 && length < size ? toUtf8(buffer.data(), int(length)) : std::string();
}

std::wstring nativeSeparators(std::wstring path)
{
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

std::string forwardSlashes(std::string path)
{
    for (char& c : path)
        if (c == '\\')
            c = '/';
    // Trailing slashes go, but a drive root keeps its own: "C:/" stays, "C:/dir//" becomes
    // "C:/dir", "/" stays.
    while (path.size() > 1 && path.back() == '/' && !(path.size() == 3 && path[1] == ':'))
        path.pop_back();
    return path;
}

} // namespace platform::wide
