#pragma once

#include <string>

// UTF-16 (the Windows calls' strings) to and from the UTF-8 of the platform headers.
namespace platform::wide {

std::string toUtf8(const wchar_t* text, int length = -1);
std::string toUtf8(const std::wstring& text);
std::wstring fromUtf8(const std::string& text);

// The variable's value, empty when it is unset.
std::string environment(const wchar_t* name);

// Every slash turned into a backslash, as the shell and the registry expect.
std::wstring nativeSeparators(std::wstring path);

// Every backslash turned into a forward slash, and no trailing slash (a drive root keeps it).
std::string forwardSlashes(std::string path);

} // namespace platform::wide
