/*
 * Tests volumeRoot, which cuts a path down to its drive or share root, and volumeReachable, which
 * says whether such a root is there now.
 */
#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include "volumes.h"

namespace {

// A drive letter nothing is assigned to in this prefix, as for an unplugged stick.
std::string unassignedDrive()
{
    // GetLogicalDrives gives one bit per letter, bit 0 for A; the search runs from Y down to E, so
    // with C, D and Z in use it returns "Y:\\". It returns empty if E to Y are all taken.
    const DWORD used = GetLogicalDrives();
    for (char letter = 'Y'; letter > 'D'; --letter)
        if (!(used & (1u << (letter - 'A'))))
            return std::string(1, letter) + ":\\";
    return {};
}

TEST(VolumesTest, RootIsTheDriveOrTheShare)
{
    struct Case {
        const char* path;
        const char* root;
    };
    // Forward slashes and lower-case letters are normalised and long-path prefixes dropped;
    // relative or incomplete paths give an empty root.
    const Case cases[] = {
        {"C:\\windows\\system32\\notepad.exe", "C:\\"},
        {"c:/windows/notepad.exe", "C:\\"},
        {"Q:\\\xD0\x90\xD0\xBD\xD0\xB4\xD1\x80\xD0\xB5\xD0\xB9 M\xC3\xBCller\\plan.odt", "Q:\\"},
        {"Q:", "Q:\\"},
        {"\\\\server\\share\\tools\\run.exe", "\\\\server\\share\\"},
        {"//server/share/tools/run.exe", "\\\\server\\share\\"},
        {"\\\\server\\share", "\\\\server\\share\\"},
        {"\\\\?\\UNC\\server\\share\\run.exe", "\\\\server\\share\\"},
        {"\\\\?\\D:\\games\\run.exe", "D:\\"},
        {"C:relative.txt", ""},
        {"relative\\file.txt", ""},
        {"\\\\server", ""},
        {"\\\\server\\\\share", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::volumeRoot(c.path), c.root) << c.path;
}

TEST(VolumesTest, ReachableDrivesAndAwayOnes)
{
    const std::string away = unassignedDrive();
    ASSERT_FALSE(away.empty());
    struct Case {
        std::string root;
        bool reachable;
    };
    const Case cases[] = {
        {"C:\\", true},
        {"c:/", true},
        {away, false},
        {"\\\\no-such-server.invalid\\share\\", false},
        {"C:", false}, // not a root
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::volumeReachable(c.root), c.reachable) << c.root;

    platform::VolumeContext context;
    // The context's function replaces the real check, so even the unassigned drive counts as
    // reachable.
    context.rootReachable = [&](const std::string& root) { return root == away; };
    EXPECT_TRUE(platform::volumeReachable(away, context)) << "the seam decides";
}

} // namespace
