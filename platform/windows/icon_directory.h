#pragma once

#include <string>

class QImage;

// An icon of a program, library or icon file holds the same picture at several sizes; this
// reads the largest one (ExtractIconExW hands over only the system's large size, 32 pixels).
namespace platform::win {

// The icon at index (as ExtractIconExW counts: from 0 in the file's order, or minus a resource
// id) at the largest size it holds up to maxSide x maxSide; null when there is no such icon or
// the file cannot be read.
QImage largestIcon(const std::string& path, int index, int maxSide);

} // namespace platform::win
