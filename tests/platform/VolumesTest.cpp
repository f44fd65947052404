/*
 * Checks volumeRoot, which maps a path to the root of the volume holding it, using the mount table
 * under procRoot and the usual places where removable drives are mounted. It also checks
 * volumeReachable, which says whether such a root is mounted and present, unless the context's
 * rootReachable function decides instead.
 */
#include <gtest/gtest.h>

#include "FixtureTree.h"
#include "volumes.h"

using corvane::test::FixtureTree;

namespace {

class VolumesTest : public ::testing::Test {
protected:
    platform::VolumeContext context() const
    {
        platform::VolumeContext c;
        c.system.procRoot = tree.root("proc");
        // runRoot stays /run here, so /run/media and gvfs paths are judged by their real prefixes.
        // The second test points it into the tree.
        c.system.runRoot = "/run";
        return c;
    }
    void mounts(const QByteArray& table) const { tree.write("proc/self/mounts", table); }

    FixtureTree tree;
};

TEST_F(VolumesTest, RootIsTheMountPointOrWhereARemovableDriveWouldBeMounted)
{
    // \040 is the mount table's escape for a blank, which must be decoded before matching.
    mounts("/dev/sda1 / ext4 rw 0 0\n"
           "/dev/sda2 /home ext4 rw 0 0\n"
           "tmpfs /run tmpfs rw 0 0\n"
           "/dev/sdb1 /media/alice/My\\040Stick vfat rw 0 0\n"
           "/dev/sdc1 /media/usb0 vfat rw 0 0\n"
           "gvfsd-fuse /run/user/1000/gvfs fuse.gvfsd-fuse rw 0 0\n"
           "server:/export /srv/nfs nfs4 rw 0 0\n");
    struct Case {
        const char* path;
        const char* root;
    };
    // A mounted path gives its longest matching mount point. Unmounted paths in drive places still
    // give the drive's folder, as for /media/<user>/<name>, /run/media/<user>/<name>, /mnt/<name>
    // and a gvfs share. Dot segments are resolved first, and relative or empty paths give an empty
    // root.
    const Case cases[] = {
        {"/home/alice/notes.txt", "/home"},
        {"/usr/bin/calc", "/"},
        {"/srv/nfs/tools/run", "/srv/nfs"},
        {"/media/alice/My Stick/slides.odp", "/media/alice/My Stick"}, // mounted, with a blank
        {"/media/alice/Camera/DCIM/1.jpg", "/media/alice/Camera"},     // unplugged
        {"/media/usb0/slides.odp", "/media/usb0"},                     // mounted one level down
        {"/run/media/bob/Stick/a/b.txt", "/run/media/bob/Stick"},      // unplugged, below another mount
        {"/mnt/backup/tools/x", "/mnt/backup"},
        {"/run/user/1000/gvfs/smb-share:server=s,share=d/plan.pdf", "/run/user/1000/gvfs/smb-share:server=s,share=d"},
        {"/media/alice/../alice/Camera/./1.jpg", "/media/alice/Camera"},
        {"/media/alice", "/"}, // the place itself is no drive
        {"/", "/"},
        {"relative/file", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::volumeRoot(c.path, context()), c.root) << c.path;
}

TEST_F(VolumesTest, RootIsReachableWhenMountedAndThere)
{
    tree.makeDir("share");
    tree.makeDir("run/user/1000/gvfs/smb-share:server=s,share=d");
    // Lists the root, share, which exists, and gone, which is never created.
    mounts("/dev/sda1 / ext4 rw 0 0\nserver:/a " + QByteArray(tree.root("share").c_str()) + " nfs4 rw 0 0\nserver:/b " +
           QByteArray(tree.root("gone").c_str()) + " nfs4 rw 0 0\n");
    platform::VolumeContext c = context();
    c.system.runRoot = tree.root("run");
    struct Case {
        std::string root;
        bool reachable;
    };
    // A listed mount counts only if its folder exists, and drive places that are not mounted never
    // count. The gvfs share counts because its folder exists under runRoot, though it is not in
    // the mount table.
    const Case cases[] = {
        {"/", true},
        {tree.root("share"), true},
        {tree.root("gone"), false}, // listed, but does not answer
        {"/media/alice/Camera", false},
        {"/mnt/backup", false},
        {tree.root("run") + "/media/bob/Stick", false},
        {tree.root("run") + "/user/1000/gvfs/smb-share:server=s,share=d", true},
        {tree.root("run") + "/user/1000/gvfs/smb-share:server=s,share=other", false},
        {"", false},
    };
    for (const Case& c2 : cases)
        EXPECT_EQ(platform::volumeReachable(c2.root, c), c2.reachable) << c2.root;

    // Once rootReachable is set, its verdict overrides the built-in checks, even for /.
    c.rootReachable = [](const std::string& root) { return root != "/"; };
    EXPECT_FALSE(platform::volumeReachable("/", c)) << "the seam decides";
}

} // namespace
