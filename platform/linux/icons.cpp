#include "icons.h"

#include "file_icon.h"
#include "icon_theme.h"

// Icons on Linux are files of the icon themes (or files a .desktop file names): the caller
// draws them.
namespace platform {

IconImage iconForPath(const std::string& path, int size)
{
    return {iconFileForPath(path, size)};
}

IconImage iconForProgram(const std::string& path)
{
    return {programIconFile(path)};
}

IconImage iconForSource(const std::string& iconSource)
{
    return {resolveIconName(iconSource)};
}

IconSource iconSourceForPath(const std::string& path, int size)
{
    // The theme is worked out once, for the lookup and the answer alike.
    IconThemeContext context = defaultIconThemeContext();
    context.theme = effectiveIconTheme(context);
    return {iconFileForPath(path, size, context), context.theme};
}

std::string iconLookupState()
{
    return iconLookupState(defaultIconThemeContext());
}

} // namespace platform
