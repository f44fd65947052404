/*
 * Tests the rendezvous between two SingleInstance objects of one process that share a name. The
 * first to claim becomes primary and listens; the later one gets AnotherCopyRuns and can wake the
 * primary or ask it for a state string. The client calls block until answered or timed out, so
 * each test runs them on a second thread while serveUntil answers on the test thread through
 * select and serveOne. done stops the serving loop once the client thread has its result.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <chrono>
#include <thread>

#include <winsock2.h>

#include "single_instance.h"

using platform::SingleInstance;
using namespace std::chrono_literals;

namespace {

// Serves wake-ups (and, with an answer, state questions) on the calling thread until done says so.
void serveUntil(SingleInstance& primary, const std::atomic<bool>& done, int& wakeCount,
                const std::function<std::string()>& stateAnswer = {})
{
    // The 20-second deadline ends serving even if the client never sets done; the clients here
    // wait at most 10 s.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done && std::chrono::steady_clock::now() < deadline) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(static_cast<SOCKET>(primary.listeningDescriptor()), &readable);
        // Each select waits 50 ms, so done is seen soon after the client ends.
        timeval wait{0, 50000};
        // Winsock ignores select's first argument; serveOne is called only when the listening
        // socket has something to read.
        if (select(0, &readable, nullptr, nullptr, &wait) > 0)
            primary.serveOne([&] { ++wakeCount; }, stateAnswer);
    }
}

TEST(SingleInstanceTest, SecondCopyWakesTheRunningOneAndGetsItsAnswer)
{
    SingleInstance first("Corvane assistant");
    ASSERT_EQ(first.claim(), SingleInstance::Claim::Primary);
    ASSERT_GE(first.listeningDescriptor(), 0);
    SingleInstance second("Corvane assistant");
    ASSERT_EQ(second.claim(), SingleInstance::Claim::AnotherCopyRuns);

    std::atomic<bool> done{false};
    bool answered = false;
    std::thread waker([&] {
        answered = second.wakeRunningCopy(10s);
        done = true;
    });
    int wakeCount = 0;
    // Served on this thread, so wakeCount is a plain int, read only after the join.
    serveUntil(first, done, wakeCount);
    waker.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(wakeCount, 1);
}

TEST(SingleInstanceTest, LaterCopyAsksTheRunningOneForItsStateAndAnOlderCopyDeclines)
{
    SingleInstance first("Corvane assistant");
    ASSERT_EQ(first.claim(), SingleInstance::Claim::Primary);
    SingleInstance second("Corvane assistant");
    ASSERT_EQ(second.claim(), SingleInstance::Claim::AnotherCopyRuns);

    // A state of many lines, with a character beyond ASCII, then a copy without the question.
    const std::string state = "line one\r\n" + std::string(20000, 'x') + "\nM\xc3\xbcller\n";
    // First the primary answers with the state; then it has no answer function and the asker must
    // get nullopt. Asking never counts as a wake-up.
    for (const bool answers : {true, false}) {
        std::atomic<bool> done{false};
        std::optional<std::string> answer;
        std::thread asker([&] {
            answer = second.askRunningCopyState(10s);
            done = true;
        });
        int wakeCount = 0;
        serveUntil(first, done, wakeCount, answers ? std::function<std::string()>([&] { return state; }) : nullptr);
        asker.join();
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
    serveUntil(first, done, wakeCount, [] { return std::string("unused"); });
    waker.join();
    EXPECT_TRUE(woken);
    EXPECT_EQ(wakeCount, 1);
}

TEST(SingleInstanceTest, RunningCopyThatNeverAnswersStillLetsTheSecondEnd)
{
    SingleInstance first("Corvane assistant");
    ASSERT_EQ(first.claim(), SingleInstance::Claim::Primary);
    SingleInstance second("Corvane assistant");
    ASSERT_EQ(second.claim(), SingleInstance::Claim::AnotherCopyRuns);
    // Nothing serves the primary here, so both calls must give up after their 200 ms.
    EXPECT_FALSE(second.wakeRunningCopy(200ms));
    EXPECT_EQ(second.askRunningCopyState(200ms), std::nullopt);
}

TEST(SingleInstanceTest, CopiesOfOtherProgramsDoNotMeetAndAnEndedCopyFreesTheRendezvous)
{
    {
        SingleInstance first("Corvane assistant");
        SingleInstance other("Other program");
        EXPECT_EQ(first.claim(), SingleInstance::Claim::Primary);
        EXPECT_EQ(other.claim(), SingleInstance::Claim::Primary);
    }
    SingleInstance next("Corvane assistant");
    EXPECT_EQ(next.claim(), SingleInstance::Claim::Primary);
    SingleInstance alone("Nobody runs this");
    // No copy holds this name, so nothing can answer.
    EXPECT_FALSE(alone.wakeRunningCopy(200ms));
    EXPECT_EQ(alone.askRunningCopyState(200ms), std::nullopt);
}

} // namespace
