// The program and our DLLs carry the build's one version in their version resources, and the
// program carries its icon at the sizes the shell asks for; read back through the Windows API, as
// Explorer and the installer's Add/Remove entry read them.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

#include <cstring>
#include <set>
#include <vector>

#include "CorvaneVersion.h"

namespace {

QString besideProgram(const QString& name)
{
    // The tests live in tests/, the program and its DLLs in bin/ of the same build.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/../bin/" + name);
}

std::wstring wide(const QString& text)
{
    return text.toStdWString();
}

struct VersionResource {
    std::vector<char> block;
    bool read(const QString& path)
    {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(wide(path).c_str(), &ignored);
        if (size == 0)
            return false;
        block.assign(size, 0);
        return GetFileVersionInfoW(wide(path).c_str(), 0, size, block.data()) != FALSE;
    }
    const VS_FIXEDFILEINFO* fixed() const
    {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(block.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO))
            return nullptr;
        return static_cast<const VS_FIXEDFILEINFO*>(value);
    }
    QString text(const char* name) const
    {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring query = L"\\StringFileInfo\\040904B0\\" + wide(QString::fromLatin1(name));
        if (!VerQueryValueW(block.data(), query.c_str(), &value, &length) || length == 0)
            return QStringLiteral("<missing>");
        return QString::fromWCharArray(static_cast<const wchar_t*>(value));
    }
};

QString numbers(DWORD high, DWORD low)
{
    return QStringLiteral("%1.%2.%3.%4").arg(HIWORD(high)).arg(LOWORD(high)).arg(HIWORD(low)).arg(LOWORD(low));
}

struct Case {
    const char* file;
    const char* description;
    DWORD fileType;
};

const Case kCases[] = {
    {"assistant.exe", "Corvane assistant", VFT_APP},
    {"shortcut_catalog.dll", "Corvane assistant: Start-menu shortcut catalogue", VFT_DLL},
    {"packaged_catalog.dll", "Corvane assistant: packaged app catalogue", VFT_DLL},
    {"icon_snapshot.dll", "Corvane assistant: icon pictures", VFT_DLL},
};

} // namespace

TEST(WindowsResources, EveryFileOfOursCarriesTheBuildsVersion)
{
    const QString version = QStringLiteral(CORVANE_VERSION);
    ASSERT_EQ(version.split('.').size(), 4) << qPrintable(version);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        VersionResource resource;
        ASSERT_TRUE(resource.read(besideProgram(c.file))) << "no version resource, error " << GetLastError();
        const VS_FIXEDFILEINFO* fixed = resource.fixed();
        ASSERT_NE(fixed, nullptr);
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(numbers(fixed->dwFileVersionMS, fixed->dwFileVersionLS), version);
        EXPECT_EQ(numbers(fixed->dwProductVersionMS, fixed->dwProductVersionLS), version);
        EXPECT_EQ(fixed->dwFileType, c.fileType);
        EXPECT_EQ(resource.text("FileVersion"), version);
        EXPECT_EQ(resource.text("ProductVersion"), version);
        EXPECT_EQ(resource.text("ProductName"), QStringLiteral("Corvane assistant"));
        EXPECT_EQ(resource.text("CompanyName"), QStringLiteral("Corvane"));
        EXPECT_EQ(resource.text("FileDescription"), QString::fromUtf8(c.description));
        EXPECT_EQ(resource.text("OriginalFilename"), QString::fromLatin1(c.file));
    }
}

TEST(WindowsResources, ProgramIconHasEverySizeTheShellUses)
{
    const std::wstring path = wide(besideProgram("assistant.exe"));
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << "error " << GetLastError();
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(found, nullptr) << "no icon group 1";
    const auto* group = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    const DWORD size = SizeofResource(module, found);
    ASSERT_NE(group, nullptr);
    ASSERT_GE(size, 6u);
    // The group header (reserved, type 1 = icon, count), then 14-byte entries that start with
    // width and height (0 meaning 256) and end with the id of the picture resource.
    WORD type = 0, count = 0;
    std::memcpy(&type, group + 2, 2);
    std::memcpy(&count, group + 4, 2);
    EXPECT_EQ(type, 1);
    ASSERT_EQ(size, 6u + 14u * count);
    std::set<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        const unsigned char* entry = group + 6 + 14 * i;
        const int width = entry[0] == 0 ? 256 : entry[0];
        const int height = entry[1] == 0 ? 256 : entry[1];
        EXPECT_EQ(width, height);
        sizes.insert(width);
        WORD id = 0;
        std::memcpy(&id, entry + 12, 2);
        HRSRC picture = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)); // RT_ICON
        ASSERT_NE(picture, nullptr) << "size " << width;
        EXPECT_GT(SizeofResource(module, picture), 0u);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48, 64, 256}));
    FreeLibrary(module);

    // The shell finds it too: one icon in the file, loadable at the small and large sizes.
    EXPECT_EQ(ExtractIconExW(path.c_str(), -1, nullptr, nullptr, 0), 1u);
    HICON large = nullptr, small = nullptr;
    EXPECT_EQ(ExtractIconExW(path.c_str(), 0, &large, &small, 1), 2u);
    EXPECT_NE(large, nullptr);
    EXPECT_NE(small, nullptr);
    if (large)
        DestroyIcon(large);
    if (small)
        DestroyIcon(small);
}
