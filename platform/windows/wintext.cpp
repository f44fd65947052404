/*
 * Does the same UTF-8 and UTF-16 conversions and slash rewriting for the win helpers, taking
 * string views; text the conversion rejects yields an empty string.
 */
#include "wintext.h"

#include <algorithm>

#include <windows.h>

namespace platform::win {

std::wstring toWide(std::string_view text)
{
    if (text.empty())
        return {};
    // The explicit size is passed because a view need not be terminated, so no terminator is
    // converted or counted.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    // A rejected input gives zero, so the result stays empty and the second call is skipped.
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string toUtf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(std::max(length, 0)), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length,
                            nullptr, nullptr);
    return narrow;
}

std::wstring nativeSeparators(std::wstring path)
{
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

} // namespace platform::win
