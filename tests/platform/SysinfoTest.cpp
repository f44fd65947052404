/*
 * Checks processorBusyPercent, which gives the busy share between two ProcessorTimes samples, and
 * readProcessorTimes, which sums the aggregate cpu line of /proc/stat into total and idle times.
 */
#include <gtest/gtest.h>

#include "FixtureTree.h"
#include "sysinfo.h"

using corvane::test::FixtureTree;

namespace {

TEST(ProcessorBusyPercent, FromCounterDeltas)
{
    struct Case {
        const char* name;
        platform::ProcessorTimes before, after;
        double expected;
    };
    // Half busy traces as total delta 200 and idle delta 100, so (200 - 100) / 200 gives 50. No
    // time passed or total falling gives 0, idle falling counts as fully busy, and idle rising
    // more than total gives 0.
    const Case cases[] = {
        {"half busy", {1000, 600}, {1200, 700}, 50.0},
        {"idle", {1000, 600}, {1100, 700}, 0.0},
        {"fully busy", {1000, 600}, {1100, 600}, 100.0},
        {"no time passed", {1000, 600}, {1000, 600}, 0.0},
        {"total went backwards", {1000, 600}, {900, 650}, 0.0},
        {"idle went backwards", {1000, 600}, {1100, 500}, 100.0},
        {"idle delta above total delta", {1000, 600}, {1100, 900}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(platform::processorBusyPercent(c.before, c.after), c.expected);
    }
}

TEST(ReadProcessorTimes, SumsTheAggregateLine)
{
    FixtureTree tree;
    platform::SystemContext context;
    context.procRoot = tree.root("proc");
    // A missing stat file gives no value rather than zeros.
    EXPECT_FALSE(platform::readProcessorTimes(context)) << "no stat file";

    struct Case {
        const char* name;
        QByteArray stat;
        std::optional<std::pair<std::uint64_t, std::uint64_t>> expected; // total, idle
    };
    // For the current kernel, total is 10+1+5+80+4+0+2+3 = 105, leaving out the two guest fields,
    // and idle is idle plus iowait, 80+4 = 84. Four fields give 96 and 80. Only the line named cpu
    // counts, and one non-number rejects it.
    const Case cases[] = {
        // guest and guest_nice are already counted in user and nice.
        {"current kernel", "cpu  10 1 5 80 4 0 2 3 7 7\ncpu0 1 1 1 1 1 1 1 1 1 1\nintr 5\n", {{105, 84}}},
        {"old kernel, four fields", "cpu 10 1 5 80\n", {{96, 80}}},
        {"per-processor lines only", "cpu0 10 1 5 80 4\n", std::nullopt},
        {"garbage", "cpu  10 x 5 80 4\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree.write("proc/stat", c.stat);
        const auto times = platform::readProcessorTimes(context);
        ASSERT_EQ(times.has_value(), c.expected.has_value());
        if (times) {
            EXPECT_EQ(times->total, c.expected->first);
            EXPECT_EQ(times->idle, c.expected->second);
        }
    }
}

} // namespace
