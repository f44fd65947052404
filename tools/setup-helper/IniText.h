#pragma once

#include <string>
#include <string_view>

// An INI file edited as text, so that everything but the key set stays exactly as it was:
// comments, other keys, their order and spelling, the line ends and a byte-order mark.
namespace initext {

// Sets `key` to `value` in `[section]`. Every line of the key in every part headed by that
// section is rewritten (names are compared without regard to case, as the toolkit reads them on
// Windows), so no older line can win; without one, the line goes after the last key of the first
// such part, or into a new part at the end. New lines take the file's line end (CR LF when it
// has none).
std::string setValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value);

} // namespace initext
