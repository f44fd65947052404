/*
 * Reads whole files and folder listings, and cuts text into trimmed pieces, lines, words and
 * numbers. Trimming and splitting return views into the text they are given, so that text must
 * outlive the results. Failure shows as no value or an empty result.
 */
#include "textfiles.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform::textfiles {

std::optional<std::string> read(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    // Reads in 4096-byte chunks until end of file, retrying a read interrupted by a signal and
    // giving up on any other error.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, std::size_t(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

std::string_view trim(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(space);
    // For "  ab\n", first is 2 and last is 3, so the view is 2 characters long.
    return text.substr(first, last - first + 1);
}

std::string readTrimmed(const std::string& path)
{
    const auto text = read(path);
    return text ? std::string(trim(*text)) : std::string();
}

std::vector<std::string> listFolder(const std::string& path)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // With no newline left, substr up to npos takes the rest. A trailing newline adds no empty
        // last line, "a\n\nb" gives "a", "" and "b", and carriage returns stay.
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string_view> splitWhitespace(std::string_view text)
{
    std::vector<std::string_view> words;
    constexpr std::string_view space = " \t\r\n\f\v";
    std::size_t pos = text.find_first_not_of(space);
    while (pos != std::string_view::npos) {
        const auto end = text.find_first_of(space, pos);
        words.push_back(text.substr(pos, end == std::string_view::npos ? end : end - pos));
        // Skips the whole run of white space after each word, so repeated blanks give no empty
        // words.
        pos = end == std::string_view::npos ? end : text.find_first_not_of(space, end);
    }
    return words;
}

std::optional<std::uint64_t> parseUnsigned(std::string_view text, int base)
{
    // Only base 16 drops a 0x or 0X prefix, which from_chars would not accept.
    if (base == 16 && (text.starts_with("0x") || text.starts_with("0X")))
        text.remove_prefix(2);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Empty text, overflow, a sign or any trailing character fails, so "12x" gives no value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> parseSigned(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string unescapeMountField(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // An escape is a backslash with three octal digits after it, so "a\040b" becomes "a b".
        if (field[i] == '\\' && i + 3 < field.size()) {
            const auto code = parseUnsigned(field.substr(i + 1, 3), 8);
            // Three octal digits reach 511, so an escape above 255, or one with non-octal digits,
            // is copied as it stands.
            if (code && *code < 256) {
                out += char(*code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace platform::textfiles
