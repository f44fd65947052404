#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small helpers for reading procfs, sysfs and configuration files.
namespace platform::textfiles {

// Whole file, or no value when it cannot be opened or read.
std::optional<std::string> read(const std::string& path);

// The file's text without surrounding white space; empty when unreadable.
std::string readTrimmed(const std::string& path);

std::string_view trim(std::string_view text);

// Entries of a folder (without "." and ".."); empty when it cannot be listed.
std::vector<std::string> listFolder(const std::string& path);

std::vector<std::string_view> splitLines(std::string_view text);
std::vector<std::string_view> splitWhitespace(std::string_view text);

// Parses the whole text as an unsigned number in the given base.
std::optional<std::uint64_t> parseUnsigned(std::string_view text, int base = 10);
std::optional<std::int64_t> parseSigned(std::string_view text);

// A mount point as the mount table lists it, with its octal escapes (blanks, backslashes) undone.
std::string unescapeMountField(std::string_view field);

} // namespace platform::textfiles
