#pragma once

#include <string>
#include <string_view>

// UTF-8 (the layer's text) to and from the wide text of the Win32 calls.
namespace platform::win {

std::wstring toWide(std::string_view text);
std::string toUtf8(std::wstring_view text);

// Backslashes in place of slashes, as the shell and the registry expect.
std::wstring nativeSeparators(std::wstring path);

} // namespace platform::win
