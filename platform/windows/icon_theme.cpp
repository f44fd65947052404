#include "icon_theme.h"

#include "file_icon.h"
#include "icon_images.h"

namespace platform {

// Windows has no icon themes: icons come from the shell, so the context stays empty.
IconThemeContext defaultIconThemeContext()
{
    return {};
}

std::string effectiveIconTheme(const IconThemeContext&)
{
    return {};
}

std::string findIconFile(const std::string& name, int, const IconThemeContext&)
{
    return resolveIconName(name);
}

std::string findIconFile(const std::string& name, int size)
{
    return findIconFile(name, size, {});
}

std::string iconFileForPath(const std::string& path, int size, const IconThemeContext&)
{
    return win::shellImageFile(path, size);
}

std::string iconFileForPath(const std::string& path, int size)
{
    return iconFileForPath(path, size, {});
}

} // namespace platform
