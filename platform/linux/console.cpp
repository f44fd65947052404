/*
 * Writes text to standard output or error; the title is ignored here.
 */
#include "console.h"

#include <cstdio>

namespace platform::console {

Destination write(Stream stream, const std::string& text, const std::string&)
{
    std::FILE* out = stream == Stream::Error ? stderr : stdout;
    // A short write or a failed flush reports Nowhere.
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    return written ? Destination::StandardStream : Destination::Nowhere;
}

Destination writeToStreams(Stream stream, const std::string& text)
{
    return write(stream, text, std::string());
}

} // namespace platform::console
