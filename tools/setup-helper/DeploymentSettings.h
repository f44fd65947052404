#pragma once

#include <optional>
#include <string>
#include <string_view>

// The settings an administrator passes to the Windows installer for every user of the PC
// (/COM=, /BROADCAST=), checked before anything is installed and then written into settings.ini.
namespace deployment {

// A COM port name, COM1 to COM256 in any case; given back in capitals, or nothing when the text
// is not one.
std::optional<std::string> comPortName(std::string_view text);

// A dotted IPv4 address: four decimal numbers from 0 to 255 without leading zeros (which some
// readers take for octal); given back unchanged, or nothing when the text is not one.
std::optional<std::string> ipv4Address(std::string_view text);

} // namespace deployment
