#include "appregistry.h"

#include "wide.h"

#include <algorithm>

#include <windows.h>
#include <shlwapi.h>

namespace platform {
namespace {
constexpr DWORD nameBufferLength = 255;
constexpr DWORD valueNameLength = 1024;
constexpr DWORD valueDataBytes = 1024;
constexpr UINT indirectTextLength = 2048;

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
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr, nullptr,
                         nullptr, nullptr)
        != ERROR_SUCCESS)
        return values;
    for (DWORD index = 0; index < count; ++index) {
        wchar_t name[valueNameLength] = {};
        wchar_t data[valueDataBytes / sizeof(wchar_t) + 1] = {};
        DWORD nameLength = valueNameLength;
        DWORD dataBytes = valueDataBytes;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &dataBytes)
            != ERROR_SUCCESS)
            break;
        std::wstring text = data;
        if (!text.empty() && text.front() == L'@') {
            wchar_t resolved[indirectTextLength] = {};
            text = SUCCEEDED(SHLoadIndirectString(text.c_str(), resolved, indirectTextLength, nullptr)) ? resolved
                                                                                                          : L"";
        }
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

struct PackagedAppRegistry::Impl {
    std::wstring classesPath;
    std::unique_ptr<RegistryKey> classes;

    // Opened on first use and kept open.
    HKEY classesKey()
    {
        if (!classes || !classes->get())
            classes = std::make_unique<RegistryKey>(classesPath);
        return classes->get();
    }
};

PackagedAppRegistry::PackagedAppRegistry(std::vector<std::string> sources)
    : d(std::make_unique<Impl>())
{
    if (!sources.empty())
        d->classesPath = wide::nativeSeparators(wide::fromUtf8(sources.front()));
}

PackagedAppRegistry::~PackagedAppRegistry() = default;

std::uint32_t PackagedAppRegistry::subKeyCount()
{
    HKEY key = d->classesKey();
    DWORD count = 0;
    if (!key
        || RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr)
            != ERROR_SUCCESS)
        return 0;
    return count;
}

std::vector<std::string> PackagedAppRegistry::subKeyNames()
{
    std::vector<std::string> names;
    const DWORD count = subKeyCount();
    HKEY key = d->classesKey();
    for (DWORD index = 0; key && index < count; ++index) {
        wchar_t name[nameBufferLength] = {};
        DWORD length = nameBufferLength;
        if (RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        if (std::wstring_view(name, length).substr(0, 4) == L"AppX")
            names.push_back(wide::toUtf8(name, int(length)));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::map<std::string, std::string>> PackagedAppRegistry::applicationValues(const std::string& keyName)
{
    if (keyName.empty() || keyName.find('\\') != std::string::npos)
        return std::nullopt;
    const RegistryKey application(d->classesPath + L"\\" + wide::fromUtf8(keyName) + L"\\Application");
    if (!application.get())
        return std::nullopt;
    return readValues(application.get());
}

} // namespace platform
