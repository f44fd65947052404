#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <winsock2.h>

#include "single_instance.h"

using platform::SingleInstance;
using namespace std::chrono_literals;

namespace {

// Serves wake-ups on the calling thread until done says so.
void serveUntil(SingleInstance& primary, const std::atomic<bool>& done, int& wakeCount)
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done && std::chrono::steady_clock::now() < deadline) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(static_cast<SOCKET>(primary.listeningDescriptor()), &readable);
        timeval wait{0, 50000};
        if (select(0, &readable, nullptr, nullptr, &wait) > 0)
            primary.serveOne([&] { ++wakeCount; });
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
    serveUntil(first, done, wakeCount);
    waker.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(wakeCount, 1);
}

TEST(SingleInstanceTest, RunningCopyThatNeverAnswersStillLetsTheSecondEnd)
{
    SingleInstance first("Corvane assistant");
    ASSERT_EQ(first.claim(), SingleInstance::Claim::Primary);
    SingleInstance second("Corvane assistant");
    ASSERT_EQ(second.claim(), SingleInstance::Claim::AnotherCopyRuns);
    EXPECT_FALSE(second.wakeRunningCopy(200ms));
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
    EXPECT_FALSE(alone.wakeRunningCopy(200ms));
}

} // namespace
