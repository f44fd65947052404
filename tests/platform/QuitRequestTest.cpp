/*
 * Checks that QuitRequestListener turns each SIGTERM into a call of its callback while it lives,
 * and that only one listener per process can hold the signal. It also checks that the SIGTERM
 * handler in place before the listener is put back when the listener is destroyed.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <unistd.h>

#include "Waiting.h"
#include "quit_request.h"

TEST(QuitRequestLinux, SigtermIsARequestAndTheEarlierHandlerComesBackAfterwards)
{
    struct sigaction before{};
    // Saves the earlier handler to compare once the listener's scope has ended.
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
    std::atomic<int> requests{0};
    {
        platform::QuitRequestListener listener([&] { ++requests; });
        ASSERT_TRUE(listener.listening());
        EXPECT_EQ(listener.channel(), "SIGTERM");
        // One process, one signal: a second listener gets nothing to listen on.
        platform::QuitRequestListener second([] {});
        EXPECT_FALSE(second.listening());

        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        // The callback may run on another thread, hence the atomic counter and the wait with a
        // generous limit.
        EXPECT_TRUE(corvane::test::waitFor([&] { return requests == 1; }, 30000));
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        EXPECT_TRUE(corvane::test::waitFor([&] { return requests == 2; }, 30000));
    }
    struct sigaction after{};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}
