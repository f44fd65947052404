/*
 * Rewrites one key in INI text while keeping every other byte. splitLines cuts the text into lines
 * that keep their own endings, and headerName and keyName recognise lines by their trimmed
 * content. setValue walks the lines once, rewriting matching keys and noting where a new line
 * would go. It then inserts the line if none matched and joins everything back with the original
 * endings.
 */
#include "IniText.h"

#include <cctype>
#include <optional>
#include <vector>

namespace initext {
namespace {

std::string_view trimmed(std::string_view text)
{
    // Spaces, tabs and a stray CR count as blank; an all-blank line gives an empty view instead of
    // reaching find_last_not_of.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

struct Line {
    std::string text; // without its line end
    std::string end;  // "\r\n", "\n" or nothing (the last line)
};

std::vector<Line> splitLines(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    // A trailing newline yields no empty last line, so "a\n" gives one Line with end "\n", and
    // joining text and end restores the input byte for byte; empty text gives no lines.
    while (start < text.size()) {
        const auto newline = text.find('\n', start);
        if (newline == std::string_view::npos) {
            lines.push_back({std::string(text.substr(start)), {}});
            break;
        }
        // A CR counts as part of the line end only right before the LF; a lone CR elsewhere stays
        // in the text.
        const bool crlf = newline > start && text[newline - 1] == '\r';
        lines.push_back({std::string(text.substr(start, newline - start - (crlf ? 1 : 0))), crlf ? "\r\n" : "\n"});
        start = newline + 1;
    }
    return lines;
}

// The section a header line opens, or nothing when the line is no header.
std::optional<std::string_view> headerName(std::string_view line)
{
    const std::string_view t = trimmed(line);
    if (t.size() < 2 || t.front() != '[')
        return std::nullopt;
    // The name runs to the first ']', so "[ serial ] ; note" gives "serial" and anything after the
    // bracket is ignored.
    const auto close = t.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimmed(t.substr(1, close - 1));
}

// The key a line sets, or nothing for a comment, a header or a blank line.
std::optional<std::string_view> keyName(std::string_view line)
{
    const std::string_view t = trimmed(line);
    // Lines starting with ';' or '#' are comments, and a line with no '=' sets nothing.
    if (t.empty() || t.front() == ';' || t.front() == '#' || t.front() == '[')
        return std::nullopt;
    const auto equals = t.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return trimmed(t.substr(0, equals));
}

} // namespace

std::string setValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value)
{
    const std::string setting = std::string(key) + "=" + std::string(value);
    std::string_view body = text;
    const std::string_view bom = "\xEF\xBB\xBF";
    const bool hasBom = body.substr(0, bom.size()) == bom;
    if (hasBom)
        body.remove_prefix(bom.size());
    std::vector<Line> lines = splitLines(body);
    // LF is chosen only when the text has LF ends and no CR LF at all; a file with CR LF or with
    // no line end at all gets CR LF.
    const bool lf = body.find("\r\n") == std::string_view::npos && body.find('\n') != std::string_view::npos;
    const std::string end = lf ? "\n" : "\r\n";

    bool inSection = false;
    bool replaced = false;
    std::optional<std::size_t> insertAfter; // after the last key (or the header) of the first part
    bool firstPartDone = false;
    // Any header that follows a part of the section closes the first part, so later parts still
    // have their key lines rewritten but never move insertAfter. Example:
    // "[serial]\na=1\n[x]\n[serial]\nb=2" with no port line puts "port=..." right after "a=1".
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto header = headerName(lines[i].text)) {
            if (inSection)
                firstPartDone = true;
            inSection = sameName(*header, section);
            if (inSection && !insertAfter)
                insertAfter = i;
            continue;
        }
        if (!inSection)
            continue;
        const auto name = keyName(lines[i].text);
        if (!name)
            continue;
        if (sameName(*name, key)) {
            lines[i].text = setting;
            replaced = true;
        }
        if (!firstPartDone)
            insertAfter = i;
    }

    if (!replaced) {
        if (insertAfter) {
            // A last line without a line end gets one first, so it and the inserted line do not
            // run together.
            if (lines[*insertAfter].end.empty())
                lines[*insertAfter].end = end;
            lines.insert(lines.begin() + std::ptrdiff_t(*insertAfter) + 1, Line{setting, end});
        } else {
            // The same holds when a new section is appended after a file that ends without a line
            // end.
            if (!lines.empty() && lines.back().end.empty())
                lines.back().end = end;
            lines.push_back({"[" + std::string(section) + "]", end});
            lines.push_back({setting, end});
        }
    }

    // The byte-order mark taken off before splitting goes back in front.
    std::string result = hasBom ? std::string(bom) : std::string();
    for (const Line& line : lines)
        result += line.text + line.end;
    return result;
}

} // namespace initext
