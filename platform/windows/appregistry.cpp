/*
 * Lists and reads packaged-app entries under the current user's registry classes key.
 * PackagedAppRegistry keeps that key open in its Impl. changeCount reads the number of sub-keys,
 * and appKeys enumerates them and keeps the sorted names that start with AppX. app opens one
 * entry's Application sub-key and gets its values through readValues. The key path is the first
 * source given to the constructor; packagedAppSources gives it as a path below HKEY_CURRENT_USER.
 */
#include "appregistry.h"

#include "wide.h"

#include <algorithm>
#include <map>

#include <windows.h>
#include <shlwapi.h>

namespace platform {
namespace {
constexpr DWORD nameBufferLength = 255;
constexpr DWORD valueNameLength = 1024;
constexpr DWORD valueDataBytes = 1024;
constexpr UINT indirectTextLength = 2048;

// Opens a key below HKEY_CURRENT_USER for reading and closes it on destruction. A key that cannot
// be opened leaves get() null, and each caller checks for that. Copying is deleted so the handle
// is closed only once.
class RegistryKey {
public:
    RegistryKey(const std::wstring& path)
    {
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &_key) != ERROR_SUCCESS)
            _key = nullptr;
    }
    ~RegistryKey()
    {
        if (_key)
            RegCloseKey(_key);
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    HKEY get() const { return _key; }

private:
    HKEY _key = nullptr;
};

// Every value of key as text; "@" values are indirect strings, resolved (empty when that fails).
// The first value that does not fit the buffers ends the reading.
std::map<std::string, std::string> readValues(HKEY key)
{
    std::map<std::string, std::string> values;
    DWORD count = 0;
    // Only the number of values is asked for; a failure yields an empty map.
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr, nullptr,
                         nullptr, nullptr)
        != ERROR_SUCCESS)
        return values;
    for (DWORD index = 0; index < count; ++index) {
        wchar_t name[valueNameLength] = {};
        // Sized in wide characters from the byte limit plus one, so the zero-filled last element
        // keeps the text terminated even when the data fills all 1024 bytes.
        wchar_t data[valueDataBytes / sizeof(wchar_t) + 1] = {};
        DWORD nameLength = valueNameLength;
        DWORD dataBytes = valueDataBytes;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &dataBytes)
            != ERROR_SUCCESS)
            break;
        std::wstring text = data;
        // A leading @ marks an indirect string. SHLoadIndirectString replaces it with the text it
        // refers to, and a failed lookup stores empty text rather than the raw reference.
        if (!text.empty() && text.front() == L'@') {
            wchar_t resolved[indirectTextLength] = {};
            text = SUCCEEDED(SHLoadIndirectString(text.c_str(), resolved, indirectTextLength, nullptr)) ? resolved
                                                                                                          : L"";
        }
        // Map keys are the UTF-8 value names, so app() can look values up by their plain names.
        values[wide::toUtf8(name)] = wide::toUtf8(text);
    }
    return values;
}

} // namespace

// The current user's classes key, as a path below HKEY_CURRENT_USER.
std::vector<std::string> packagedAppSources()
{
    return {"Software\\Classes"};
}

// Holds the wide path of the classes key and its handle. The key is opened lazily, so constructing
// the registry touches nothing.
struct PackagedAppRegistry::Impl {
    std::wstring classesPath;
    std::unique_ptr<RegistryKey> classes;

    // Opened on first use and kept open.
    HKEY classesKey()
    {
        // Retried while the last open failed, so a key that appears later is picked up; once it is
        // open, every later call reuses the same handle.
        if (!classes || !classes->get())
            classes = std::make_unique<RegistryKey>(classesPath);
        return classes->get();
    }
};

PackagedAppRegistry::PackagedAppRegistry(std::vector<std::string> sources)
    : d(std::make_unique<Impl>())
{
    // Only the first source is used; with none, classesPath stays empty.
    if (!sources.empty())
        d->classesPath = wide::nativeSeparators(wide::fromUtf8(sources.front()));
}

PackagedAppRegistry::~PackagedAppRegistry() = default;

// Every sub-key of the classes key counts: reading the count alone is cheap.
std::uint32_t PackagedAppRegistry::changeCount()
{
    HKEY key = d->classesKey();
    DWORD count = 0;
    // A key that cannot be opened or queried reports zero, which appKeys treats as nothing to
    // enumerate.
    if (!key
        || RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr)
            != ERROR_SUCCESS)
        return 0;
    return count;
}

std::vector<std::string> PackagedAppRegistry::appKeys()
{
    std::vector<std::string> names;
    // The count is read once. A failing RegEnumKeyExW, such as when keys vanish and the index
    // passes the end, stops the loop and keeps what was found.
    const DWORD count = changeCount();
    HKEY key = d->classesKey();
    for (DWORD index = 0; key && index < count; ++index) {
        wchar_t name[nameBufferLength] = {};
        DWORD length = nameBufferLength;
        if (RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        // Compares the first four characters case-sensitively: AppXabc1 is kept, while appxabc1
        // and Applications are not.
        if (std::wstring_view(name, length).substr(0, 4) == L"AppX")
            names.push_back(wide::toUtf8(name, int(length)));
    }
    // Sorted, so the result does not depend on the registry's enumeration order.
    std::sort(names.begin(), names.end());
    return names;
}

// The key's Application values; complete only with all five of them.
std::optional<PackagedApp> PackagedAppRegistry::app(const std::string& key)
{
    // An empty name or one with a backslash is refused before any registry access, so the opened
    // path stays one sub-key below the classes key.
    if (key.empty() || key.find('\\') != std::string::npos)
        return std::nullopt;
    // For key AppXabc and classes path Software\Classes, this opens
    // Software\Classes\AppXabc\Application.
    const RegistryKey application(d->classesPath + L"\\" + wide::fromUtf8(key) + L"\\Application");
    if (!application.get())
        return std::nullopt;
    const auto values = readValues(application.get());
    // Values that resolved to empty text still count as present.
    for (const char* name :
         {"ApplicationName", "ApplicationDescription", "ApplicationIcon", "ApplicationCompany", "AppUserModelID"})
        if (!values.count(name))
            return std::nullopt;
    return PackagedApp{key,
                       values.at("ApplicationName"),
                       values.at("ApplicationDescription"),
                       values.at("ApplicationIcon"),
                       values.at("ApplicationCompany"),
                       values.at("AppUserModelID")};
}

} // namespace platform
