#include <gtest/gtest.h>

#include "ConnectBackoff.h"

using namespace std::chrono_literals;
using tessel::net_::ConnectBackoff;

TEST(ConnectBackoff, GrowsWhileTheSameAddressFailsAndStartsAfreshOtherwise)
{
    ConnectBackoff backoff(1s, 30s);
    const auto t0 = ConnectBackoff::Clock::time_point{} + 1h;
    EXPECT_TRUE(backoff.mayConnect("10.0.0.9:5000", t0));

    // Each failure of the same address doubles the wait, up to the maximum.
    const std::chrono::milliseconds expected[] = {1s, 2s, 4s, 8s, 16s, 30s, 30s};
    auto now = t0;
    for (const auto delay : expected) {
        backoff.failed("10.0.0.9:5000", now);
        EXPECT_EQ(backoff.currentDelay(), delay);
        std::chrono::milliseconds wait{};
        EXPECT_FALSE(backoff.mayConnect("10.0.0.9:5000", now + delay - 1ms, &wait));
        EXPECT_EQ(wait, 1ms);
        EXPECT_TRUE(backoff.mayConnect("10.0.0.9:5000", now + delay));
        now += delay;
    }
    // Another address is not held back, and its first failure waits the base delay again.
    EXPECT_TRUE(backoff.mayConnect("10.0.0.7:5000", now));
    backoff.failed("10.0.0.7:5000", now);
    EXPECT_EQ(backoff.currentDelay(), 1s);

    // A connect that works starts afresh.
    backoff.succeeded();
    EXPECT_TRUE(backoff.mayConnect("10.0.0.7:5000", now));
    backoff.failed("10.0.0.7:5000", now);
    EXPECT_EQ(backoff.currentDelay(), 1s);
}
