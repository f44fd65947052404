/*
 * Checks the installer's deployment values as text. One digit parser underlies both checks: it
 * rejects signs, leading zeros and anything over three digits. The COM and IPv4 checks each add
 * their own ranges and layout on top of it.
 */
#include "DeploymentSettings.h"

#include <cctype>

namespace deployment {
namespace {
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number without sign or leading zeros, up to `largest`.
std::optional<unsigned> number(std::string_view text, unsigned largest)
{
    // Three digits cap the value at 999 before the range check, so the loop cannot overflow; "0"
    // alone passes, "00" and "007" do not.
    if (text.empty() || text.size() > 3 || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + unsigned(c - '0');
    }
    return value <= largest ? std::optional<unsigned>(value) : std::nullopt;
}
} // namespace

std::optional<std::string> comPortName(std::string_view text)
{
    if (text.size() < 4)
        return std::nullopt;
    std::string prefix;
    for (char c : text.substr(0, 3))
        prefix += char(std::toupper(static_cast<unsigned char>(c)));
    const auto port = number(text.substr(3), 256);
    // Example: "Com12" gives "COM12", "com07" fails on its leading zero, and "COM0" is refused
    // here because number accepts zero.
    if (prefix != "COM" || !port || *port == 0)
        return std::nullopt;
    return "COM" + std::to_string(*port);
}

std::optional<std::string> ipv4Address(std::string_view text)
{
    std::string_view rest = text;
    for (int part = 0; part < 4; ++part) {
        const auto dot = rest.find('.');
        // The first three parts must end in a dot and the fourth must not, so "1.2.3" and
        // "1.2.3.4.5" are both refused.
        if ((part < 3) == (dot == std::string_view::npos))
            return std::nullopt;
        if (!number(rest.substr(0, dot), 255))
            return std::nullopt;
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    }
    return std::string(text);
}

} // namespace deployment
