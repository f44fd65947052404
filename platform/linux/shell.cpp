#include "shell.h"

#include "desktop_entry.h"

#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool looksLikeUrl(const std::string& target)
{
    const auto colon = target.find("://");
    if (colon == std::string::npos || colon == 0)
        return false;
    return std::all_of(target.begin(), target.begin() + long(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

bool xdgOpen(const std::string& target)
{
    return startDetached("xdg-open", {target});
}

bool openDesktopEntry(const std::string& path)
{
    const auto entry = readDesktopEntry(path);
    if (!entry || entry->hidden)
        return false;
    if (entry->type == "Link")
        return !entry->url.empty() && xdgOpen(entry->url);
    if (entry->arguments.empty())
        return false;
    const std::vector<std::string> args(entry->arguments.begin() + 1, entry->arguments.end());
    return startDetached(entry->arguments.front(), args, entry->path);
}

} // namespace

bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& workingFolder)
{
    QStringList args;
    for (const auto& a : arguments)
        args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args, QString::fromStdString(workingFolder));
}

bool open(const std::string& target)
{
    if (target.empty())
        return false;
    if (looksLikeUrl(target))
        return xdgOpen(target);
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return false;
    if (S_ISREG(st.st_mode) && isDesktopFile(target))
        return openDesktopEntry(target);
    if (S_ISREG(st.st_mode) && ::access(target.c_str(), X_OK) == 0)
        return startDetached(std::filesystem::absolute(target).string(), {});
    // An absolute path can never be taken for an option of xdg-open.
    std::error_code error;
    const auto absolute = std::filesystem::absolute(target, error);
    return !error && xdgOpen(absolute.string());
}

int launchPackaged(const std::string& appId)
{
    if (appId.empty() || appId.front() == '-')
        return -2;
    const bool flatpak = std::count(appId.begin(), appId.end(), '.') >= 2;
    return startDetached(flatpak ? "flatpak" : "snap", {"run", appId}) ? 0 : -1;
}

} // namespace platform
