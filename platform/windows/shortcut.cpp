/*
 * Reads a Windows .lnk file through the shell's link object and its IPersistFile interface into a
 * Shortcut. It fills in the name the shell shows, the description, the target with forward
 * slashes, and the arguments with the target as the first entry. It also reads the working folder
 * and the icon as "file,index". Only a shortcut without a file target is asked for a packaged app
 * id, and packaged is set when one is found. Any field the link does not provide stays empty,
 * while a failure to create or load the link yields no Shortcut at all.
 */
#include "shortcut.h"

#include "com.h"
#include "wide.h"

#include <algorithm>
#include <cwctype>

#include <windows.h>
#include <propkey.h>
#include <propsys.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <shobjidl.h>

namespace platform {
namespace {

// Lowercases so that the extension check accepts .LNK as well as .lnk.
std::wstring lower(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

// Converts Windows separators to forward slashes for the paths handed back in Shortcut.
std::string slashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The name the shell shows for a file: its localized name when it has one, else its base name
// without the extension.
std::string displayName(const std::wstring& file)
{
    wchar_t module[MAX_PATH] = {};
    int id = 0;
    // The localized name comes back as a module and resource id. These are joined into the
    // indirect-string form "@module,-id" and loaded. Any step failing, or an empty string, falls
    // back to the file name.
    if (SUCCEEDED(SHGetLocalizedName(file.c_str(), module, MAX_PATH, &id))) {
        wchar_t expanded[MAX_PATH] = {};
        if (ExpandEnvironmentStringsW(module, expanded, MAX_PATH)) {
            const std::wstring reference = L"@" + std::wstring(expanded) + L",-" + std::to_wstring(id);
            wchar_t text[2048] = {};
            if (SUCCEEDED(SHLoadIndirectString(reference.c_str(), text, 2048, nullptr)) && text[0])
                return wide::toUtf8(text);
        }
    }
    // With no separator, npos + 1 wraps to 0 and the whole string is used. The dot > 0 test keeps
    // names like ".profile" whole, while "Tool.exe.lnk" becomes "Tool.exe".
    std::wstring name = file.substr(file.find_last_of(L"\\/") + 1);
    if (const auto dot = name.find_last_of(L'.'); dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    return wide::toUtf8(name);
}

std::vector<std::string> splitCommandLine(const std::wstring& commandLine)
{
    std::vector<std::string> arguments;
    // CommandLineToArgvW turns an empty string into this program's own path, so a blank argument
    // string must give no arguments instead.
    if (commandLine.find_first_not_of(L" \t") == std::wstring::npos)
        return arguments;
    int count = 0;
    LPWSTR* parts = CommandLineToArgvW(commandLine.c_str(), &count);
    if (!parts)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(wide::toUtf8(parts[i]));
    LocalFree(parts);
    return arguments;
}

// The app id of a shortcut that starts a packaged app (such a shortcut has no file target).
std::string packagedAppIdOf(IShellLinkW* link)
{
    win::ComPtr<IPropertyStore> properties;
    if (FAILED(link->QueryInterface(IID_IPropertyStore, properties.putVoid())))
        return {};
    PROPVARIANT value;
    PropVariantInit(&value);
    std::string id;
    if (SUCCEEDED(properties->GetValue(PKEY_AppUserModel_ID, &value)) && value.vt == VT_LPWSTR && value.pwszVal)
        id = wide::toUtf8(value.pwszVal);
    PropVariantClear(&value);
    return id;
}

} // namespace

bool isShortcutFile(const std::string& path)
{
    const std::wstring name = lower(wide::fromUtf8(path));
    // A name longer than four characters is required, so ".lnk" by itself is not a shortcut.
    return name.size() > 4 && name.compare(name.size() - 4, 4, L".lnk") == 0;
}

std::optional<Shortcut> readShortcut(const std::string& path)
{
    if (!isShortcutFile(path))
        return std::nullopt;
    win::ComScope com;
    win::ComPtr<IShellLinkW> link;
    win::ComPtr<IPersistFile> file;
    const std::wstring widePath = wide::nativeSeparators(wide::fromUtf8(path));
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.putVoid()))
        || FAILED(link->QueryInterface(IID_IPersistFile, file.putVoid()))
        || FAILED(file->Load(widePath.c_str(), STGM_READ)))
        return std::nullopt;

    Shortcut shortcut;
    shortcut.displayName = displayName(widePath);

    wchar_t text[INFOTIPSIZE] = {};
    if (SUCCEEDED(link->GetDescription(text, INFOTIPSIZE)))
        shortcut.description = wide::toUtf8(text);

    wchar_t target[MAX_PATH] = {};
    // GetPath returns S_FALSE when the link has no file path, so only S_OK counts as a target.
    if (link->GetPath(target, MAX_PATH, nullptr, 0) == S_OK)
        shortcut.target = slashes(wide::toUtf8(target));

    wchar_t arguments[INFOTIPSIZE] = {};
    // The result is not checked. The zero-filled buffer then reads as no arguments.
    link->GetArguments(arguments, INFOTIPSIZE);
    if (!shortcut.target.empty()) {
        shortcut.arguments = splitCommandLine(arguments);
        // The target is placed first, in the argv[0] position, ahead of the split arguments. A
        // link without a target gets no arguments at all.
        shortcut.arguments.insert(shortcut.arguments.begin(), shortcut.target);
    }

    wchar_t folder[MAX_PATH] = {};
    if (SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH)))
        shortcut.workingFolder = slashes(wide::toUtf8(folder));

    wchar_t iconFile[MAX_PATH] = {};
    int iconIndex = 0;
    if (SUCCEEDED(link->GetIconLocation(iconFile, MAX_PATH, &iconIndex)) && iconFile[0]) {
        wchar_t expanded[MAX_PATH] = {};
        // If expansion fails, expanded stays empty and the icon becomes ",index".
        ExpandEnvironmentStringsW(iconFile, expanded, MAX_PATH);
        shortcut.iconSource = slashes(wide::toUtf8(expanded)) + "," + std::to_string(iconIndex);
    }

    // The app id is read only when there is no file target.
    if (shortcut.target.empty()) {
        shortcut.packagedAppId = packagedAppIdOf(link.get());
        shortcut.packaged = !shortcut.packagedAppId.empty();
    }
    return shortcut;
}

} // namespace platform
