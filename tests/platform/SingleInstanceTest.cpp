/*
 * Checks SingleInstance, which lets one copy of a named program claim a rendezvous, a Unix socket
 * with a lock file, in a folder. Later copies use it to wake the running copy or ask it for its
 * state. claim says whether this copy is primary, whether another copy runs, or whether the
 * rendezvous cannot be used. The primary's owner polls listeningDescriptor and calls serveOne for
 * each connection, passing a wake callback and an optional state answer. Tests run the client on a
 * second thread and serve on the main thread until it finishes.
 */
#include <QDir>
#include <QFile>
#include <cstring>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <chrono>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

#include "single_instance.h"

using platform::SingleInstance;
using namespace std::chrono_literals;

namespace {
class SingleInstanceTest : public testing::Test {
protected:
    // Each test gets its own temporary folder, so rendezvous from different tests never meet.
    std::string folder() const { return _dir.path().toStdString(); }
    QTemporaryDir _dir;
};

// Serves wake-ups (and, with an answer, state questions) on the calling thread until done says so.
void serveUntil(SingleInstance& primary, const std::atomic<bool>& done, int& wakeCount,
                const std::function<std::string()>& stateAnswer = {})
{
    // The deadline ends serving if the client thread never sets done, so a client that hangs
    // cannot stall the suite.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done && std::chrono::steady_clock::now() < deadline) {
        // poll waits at most 50ms at a time, so done is checked often. serveOne is called only
        // when a connection is waiting.
        pollfd entry{primary.listeningDescriptor(), POLLIN, 0};
        if (::poll(&entry, 1, 50) > 0)
            primary.serveOne([&] { ++wakeCount; }, stateAnswer);
    }
}
} // namespace

TEST_F(SingleInstanceTest, SecondCopyWakesTheRunningOneAndGetsItsAnswer)
{
    SingleInstance first("Corvane assistant", folder());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::Primary);

    SingleInstance second("Corvane assistant", folder());
    // The claim is made before the thread starts, so second is already known as a client when it
    // calls.
    ASSERT_EQ(second.claim(), SingleInstance::Claim::AnotherCopyRuns);
    std::atomic<bool> done{false};
    bool answered = false;
    std::thread waker([&] {
        answered = second.wakeRunningCopy(10s);
        done = true;
    });
    int wakeCount = 0;
    // Serving runs on this thread while the waker blocks waiting for the answer; both must run at
    // once for either to finish.
    serveUntil(first, done, wakeCount);
    waker.join();

    EXPECT_TRUE(answered);
    EXPECT_EQ(wakeCount, 1);
}

TEST_F(SingleInstanceTest, LaterCopyAsksTheRunningOneForItsStateAndAnOlderCopyDeclines)
{
    SingleInstance first("Corvane assistant", folder());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::Primary);
    SingleInstance second("Corvane assistant", folder());
    ASSERT_EQ(second.claim(), SingleInstance::Claim::AnotherCopyRuns);

    // A state of many lines and more than one socket buffer's worth, then a copy without the question.
    const std::string state = "line one\n" + std::string(40000, 'x') + "\nlast line\n";
    for (const bool answers : {true, false}) {
        std::atomic<bool> done{false};
        std::optional<std::string> answer;
        std::thread asker([&] {
            answer = second.askRunningCopyState(10s);
            done = true;
        });
        int wakeCount = 0;
        // A null function means first has no answer to give, and the asker must then get nullopt
        // rather than an empty string.
        serveUntil(first, done, wakeCount, answers ? std::function<std::string()>([&] { return state; }) : nullptr);
        asker.join();
        // Either way the state question must not count as a wake-up.
        EXPECT_EQ(answer, answers ? std::optional<std::string>(state) : std::nullopt) << answers;
        EXPECT_EQ(wakeCount, 0) << answers;
    }

    // The wake-up is unchanged beside the question.
    std::atomic<bool> done{false};
    bool woken = false;
    std::thread waker([&] {
        woken = second.wakeRunningCopy(10s);
        done = true;
    });
    int wakeCount = 0;
    // Even with a state answer present, a wake request runs only the wake callback.
    serveUntil(first, done, wakeCount, [] { return std::string("unused"); });
    waker.join();
    EXPECT_TRUE(woken);
    EXPECT_EQ(wakeCount, 1);
}

TEST_F(SingleInstanceTest, RunningCopyThatNeverAnswersStillLetsTheSecondEnd)
{
    SingleInstance first("Corvane assistant", folder());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::Primary);
    SingleInstance second("Corvane assistant", folder());
    ASSERT_EQ(second.claim(), SingleInstance::Claim::AnotherCopyRuns);
    // Nobody serves first, so both calls give up after their 200ms limits and report failure
    // instead of blocking.
    EXPECT_FALSE(second.wakeRunningCopy(200ms));
    EXPECT_EQ(second.askRunningCopyState(200ms), std::nullopt);
}

TEST_F(SingleInstanceTest, CopiesOfOtherProgramsDoNotMeet)
{
    SingleInstance first("Corvane assistant", folder());
    SingleInstance other("Other program", folder());
    EXPECT_EQ(first.claim(), SingleInstance::Claim::Primary);
    EXPECT_EQ(other.claim(), SingleInstance::Claim::Primary);
    // Different program names in the same folder give different socket paths.
    EXPECT_NE(first.socketPath(), other.socketPath());
}

TEST_F(SingleInstanceTest, EndedCopyLeavesTheRendezvousFree)
{
    {
        SingleInstance first("Corvane assistant", folder());
        ASSERT_EQ(first.claim(), SingleInstance::Claim::Primary);
    }
    // first's destructor ran at the end of its block, so the next claim becomes primary.
    SingleInstance next("Corvane assistant", folder());
    EXPECT_EQ(next.claim(), SingleInstance::Claim::Primary);
}

TEST_F(SingleInstanceTest, CrashedCopyDoesNotBlockTheNextStart)
{
    // A temporary object is built only to learn the path; it never claims.
    const std::string path = SingleInstance("Corvane assistant", folder()).socketPath();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child's _exit skips destructors and exit handlers, so the socket file stays behind as
    // after a crash.
    if (child == 0) {
        // Dies holding the rendezvous, without any clean-up.
        SingleInstance crashing("Corvane assistant", folder());
        ::_exit(crashing.claim() == SingleInstance::Claim::Primary ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The socket file is still on disk, so claim must tell a stale socket from a live one.
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));

    SingleInstance next("Corvane assistant", folder());
    // Claiming over the stale file must also leave a working listener, which the wake-up below
    // proves.
    ASSERT_EQ(next.claim(), SingleInstance::Claim::Primary);

    // The new copy really listens: a later start reaches it.
    SingleInstance later("Corvane assistant", folder());
    ASSERT_EQ(later.claim(), SingleInstance::Claim::AnotherCopyRuns);
    std::atomic<bool> done{false};
    bool answered = false;
    std::thread waker([&] {
        answered = later.wakeRunningCopy(10s);
        done = true;
    });
    int wakeCount = 0;
    serveUntil(next, done, wakeCount);
    waker.join();
    EXPECT_TRUE(answered);
}

TEST_F(SingleInstanceTest, StrangerOnTheSocketIsNotTakenForAWakeUp)
{
    SingleInstance first("Corvane assistant", folder());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::Primary);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, first.socketPath().c_str());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A line that does not come from a SingleInstance client.
    ASSERT_GT(::send(fd, "hello\n", 6, 0), 0);
    int wakeCount = 0;
    // serveOne returns false for the unknown message and does not call the wake callback.
    EXPECT_FALSE(first.serveOne([&] { ++wakeCount; }));
    EXPECT_EQ(wakeCount, 0);
    ::close(fd);
}

TEST_F(SingleInstanceTest, LockFileOfAnotherUserIsNotTrusted)
{
    // Giving the file to another user needs root, so other runs skip the test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the file away";
    // The lock file sits beside the socket, with ".lock" appended to its path.
    const std::string path = SingleInstance("Corvane assistant", folder()).socketPath() + ".lock";
    const int fd = ::open(path.c_str(), O_CREAT | O_RDWR, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fchown(fd, 65534, 65534), 0);
    ::close(fd);
    SingleInstance copy("Corvane assistant", folder());
    // A lock file owned by someone else makes claim give Unavailable rather than Primary or
    // AnotherCopyRuns.
    EXPECT_EQ(copy.claim(), SingleInstance::Claim::Unavailable);
}

TEST_F(SingleInstanceTest, OverlongFolderFallsBackToAShortOne)
{
    // 120 extra characters push the path past what sun_path can hold.
    const std::string longFolder = folder() + "/" + std::string(120, 'x');
    SingleInstance copy("Corvane assistant", longFolder);
    // socketPath then comes from a shorter folder. Being strictly smaller than sun_path leaves
    // room for the terminating null.
    EXPECT_LT(copy.socketPath().size(), sizeof(sockaddr_un{}.sun_path));
}
