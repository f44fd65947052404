/*
 * Checks SerialPort against pseudo-terminals. open returns an empty string or a message starting
 * with the path; read and write return a status with a byte count and honour a timeout; a hang-up
 * from the other end is reported at once. A forked child with dropped privileges checks the
 * permission message.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "serial_port.h"

using platform::SerialPort;
using testing::HasSubstr;
using testing::StartsWith;

namespace {
using namespace std::chrono_literals;

// A pty pair: the port opens the slave, the test plays the device on the master.
struct Pty {
    // The master is opened in the member initialiser, so the constructor can grant and unlock it
    // before slave() asks for its name.
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    Pty() { grantpt(master), unlockpt(master); }
    ~Pty() { closeMaster(); }
    std::string slave() const { return ptsname(master); }
    void closeMaster()
    {
        // closeMaster may run twice, once by hand and once from the destructor. Setting -1 keeps
        // the second call from closing a descriptor number that has been reused.
        if (master >= 0)
            ::close(master);
        master = -1;
    }
};

TEST(SerialPort, OpenFailuresNameThePathAndTheReason)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    QFile regular(dir.path() + "/regular");
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    // Each case fails at a different step: a directory, a plain file that is no terminal, a path
    // running through a file, and a path that does not exist.
    const std::pair<std::string, std::string> cases[] = {
        {root, "Is a directory"},
        {root + "/regular", "not a serial port"},
        {root + "/regular/port", "Not a directory"},
        {root + "/missing", "No such file or directory"},
    };
    for (const auto& [path, reason] : cases) {
        SerialPort port;
        const std::string error = port.open(path, 9600);
        // Every message begins with the path and a colon, then holds the reason.
        EXPECT_THAT(error, StartsWith(path + ": ")) << path;
        EXPECT_THAT(error, HasSubstr(reason)) << path;
        EXPECT_FALSE(port.isOpen());
    }
}

TEST(SerialPort, PermissionDeniedSaysWhichGroupTheUserNeeds)
{
    Pty pty;
    const std::string slave = pty.slave();
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // Root opens anything: an unprivileged child meets the permission check a user would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        // Supplementary groups are dropped first, then the group, then the user, since after
        // setresuid the process could no longer change its groups. Any failure exits with 2, which
        // the parent's status check catches.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(2);
        SerialPort port;
        const std::string error = port.open(slave, 9600);
        // The child passes the message back through the pipe, since its own expectations would not
        // reach the parent's test.
        [[maybe_unused]] const ssize_t put = ::write(pipeFds[1], error.data(), error.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string error;
    char buffer[512];
    // Reads until the child's end of the pipe closes, which happens when the child exits.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        error.append(buffer, std::size_t(got));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_THAT(error, StartsWith(slave + ": Permission denied"));
    struct stat info {};
    ASSERT_EQ(::stat(slave.c_str(), &info), 0);
    // The message must name the group that owns the pty slave, looked up here the same way from
    // the device's stat.
    const group* owner = ::getgrgid(info.st_gid);
    ASSERT_NE(owner, nullptr);
    EXPECT_THAT(error, HasSubstr(std::string("group that owns the device (") + owner->gr_name + ")"));
}

TEST(SerialPort, ReadsWritesAndReportsAHangUpWithoutSpinning)
{
    Pty pty;
    SerialPort port;
    ASSERT_EQ(port.open(pty.slave(), 9600), "");
    ASSERT_TRUE(port.isOpen());

    char buffer[64];
    // A zero timeout with no data waiting gives Timeout instead of blocking.
    EXPECT_EQ(port.read(buffer, sizeof buffer, 0ms).status, SerialPort::Status::Timeout);
    ASSERT_EQ(::write(pty.master, "abc", 3), 3);
    // The 10s is only an upper bound, because the bytes are already waiting on the slave.
    const SerialPort::Result r = port.read(buffer, sizeof buffer, 10s);
    ASSERT_EQ(r.status, SerialPort::Status::Done);
    EXPECT_EQ(std::string(buffer, r.count), "abc");

    const SerialPort::Result w = port.write("xyz", 3, 10s);
    EXPECT_EQ(w.status, SerialPort::Status::Done);
    EXPECT_EQ(w.count, 3u);
    char echoed[3];
    // What the port writes arrives on the master, where the test plays the device.
    ASSERT_EQ(::read(pty.master, echoed, 3), 3);
    EXPECT_EQ(std::string(echoed, 3), "xyz");

    pty.closeMaster();
    // Reported at once (no waiting out the timeout), and again on every later call.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(port.read(buffer, sizeof buffer, 24h).status, SerialPort::Status::HangUp);
    // After the hang-up a write must not claim success; which failure status it gives is left
    // open.
    EXPECT_NE(port.write("x", 1, 24h).status, SerialPort::Status::Done);
    port.close();
    EXPECT_FALSE(port.isOpen());
    // A closed port gives Error, not Timeout, even with a zero wait.
    EXPECT_EQ(port.read(buffer, sizeof buffer, 0ms).status, SerialPort::Status::Error);
}

} // namespace
