/*
 * Tests a sampler that reads counters through a supplied reader on its own thread and runs
 * callbacks registered with whenReady once the first window completes. After that, or while
 * stopped, callbacks run at once on the caller's thread. GatedCounters controls time: its clock
 * stays at zero until running is set, then each read moves on 300 ms with 20 more total and 10
 * more idle ticks. Answers records callback names and threads and fulfils a promise when the last
 * one runs. The tests cover order, delivering thread, failing reader and callbacks, stop and
 * restart, and destruction while callbacks wait.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "RollingSampler.h"
#include "Waiting.h"

using namespace std::chrono_literals;

namespace {

// Counters whose clock stands still until the test lets it run: no window completes before.
// Once running, every reading comes a window after the one before, half the processor busy.
struct GatedCounters {
    std::atomic<bool> running{false};
    // calls counts every read, the throwing one included.
    std::atomic<int> calls{0};
    std::atomic<bool> throwFirst{false};
    std::uint64_t steps = 0; // the sampler's thread only

    RollingSampler::Reader reader()
    {
        return [this] {
            // The post-increment compares the old value, so only the very first read (calls 0) can
            // throw; later reads see 1, 2 and so on.
            if (calls++ == 0 && throwFirst)
                throw std::runtime_error("counters unreadable");
            if (running)
                ++steps;
            CounterReading r;
            // At step 3 the reading is at 900 ms with {60, 30}; between any two steps busy is 10
            // of 20 ticks, which gives the 50% checked below.
            r.at = std::chrono::steady_clock::time_point(steps * 300ms);
            r.processor = platform::ProcessorTimes{steps * 20, steps * 10};
            return r;
        };
    }
};

// Records which answers ran, in order, and on which thread.
struct Answers {
    std::mutex lock;
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    // The promise can be fulfilled only once, so at most one answer per Answers may be marked
    // last, and waitLast may be called only once because get_future works once.
    std::shared_ptr<std::promise<void>> last = std::make_shared<std::promise<void>>();

    std::function<void()> answer(std::string name, bool isLast = false)
    {
        // The init-capture copies the shared pointer, so the promise lives as long as the callback
        // even if it runs late.
        return [this, name, isLast, last = last] {
            {
                std::lock_guard guard(lock);
                ran.push_back(name);
                threads.push_back(std::this_thread::get_id());
            }
            if (isLast)
                last->set_value();
        };
    }
    bool waitLast() { return last->get_future().wait_for(30s) == std::future_status::ready; }
    std::vector<std::string> names()
    {
        std::lock_guard guard(lock);
        return ran;
    }
};

TEST(RollingSampler, AnswersWaitForTheFirstWindowInOrderThenRunAtOnce)
{
    GatedCounters counters;
    counters.throwFirst = true;
    Answers answers;
    RollingSampler sampler(counters.reader());
    // The reader is not called before start.
    EXPECT_EQ(counters.calls, 0) << "nothing is read before the link is up";
    EXPECT_FALSE(sampler.latest());

    sampler.start();
    // A callback that throws must not keep the ones after it from running.
    sampler.whenReady([] { throw std::runtime_error("a failing answer"); });
    sampler.whenReady(answers.answer("first"));
    sampler.whenReady(answers.answer("second", true));
    EXPECT_TRUE(answers.names().empty()) << "the clock stands still: no window, so no answer yet";
    EXPECT_FALSE(sampler.latest());

    counters.running = true;
    ASSERT_TRUE(answers.waitLast());
    EXPECT_EQ(answers.names(), (std::vector<std::string>{"first", "second"}));
    EXPECT_NE(answers.threads[0], std::this_thread::get_id()) << "answered by the sampler as the window completed";
    ASSERT_TRUE(sampler.latest());
    EXPECT_DOUBLE_EQ(sampler.latest()->processorBusyPercent, 50);

    // Answers given while the waiting ones go out join them; after that, they run at once.
    const auto caller = std::this_thread::get_id();
    // Each attempt makes a fresh flag, captured by value, so an attempt that is later answered on
    // the sampler's thread still writes to a live flag after this lambda has returned.
    ASSERT_TRUE(corvane::test::waitFor([&] {
        auto ranHere = std::make_shared<std::atomic<bool>>(false);
        sampler.whenReady([ranHere, caller] { *ranHere = std::this_thread::get_id() == caller; });
        return ranHere->load();
    }));
    sampler.whenReady(answers.answer("third"));
    // The check needs no waiting because the callback has already run inside whenReady.
    EXPECT_EQ(answers.names().back(), "third") << "answered at once";
    EXPECT_EQ(answers.threads.back(), caller);
}

TEST(RollingSampler, StopDropsWaitingAnswersAndARestartWaitsForAFreshWindow)
{
    GatedCounters counters;
    Answers answers;
    RollingSampler sampler(counters.reader());
    sampler.start();
    EXPECT_TRUE(sampler.sampling());
    sampler.whenReady(answers.answer("for the old link"));
    // stop drops "for the old link": it never appears in the final list.
    sampler.stop();
    EXPECT_FALSE(sampler.sampling());

    sampler.whenReady(answers.answer("while stopped"));
    EXPECT_EQ(answers.names(), std::vector<std::string>{"while stopped"}) << "answered at once, from no figures";
    EXPECT_FALSE(sampler.latest());

    // running is set before the restart so the new link can complete a window; the answer waits
    // for that fresh window, not for anything left from before the stop.
    counters.running = true;
    sampler.start();
    sampler.whenReady(answers.answer("for the new link", true));
    ASSERT_TRUE(answers.waitLast());
    EXPECT_EQ(answers.names(), (std::vector<std::string>{"while stopped", "for the new link"}));
}

TEST(RollingSampler, EndsWhileAnswersWait)
{
    // counters is declared before the sampler, so the reader's captured pointer stays valid until
    // the sampler is gone.
    GatedCounters counters;
    Answers answers;
    {
        RollingSampler sampler(counters.reader());
        sampler.start();
        sampler.whenReady(answers.answer("never"));
    }
    // Destroying the sampler with a callback waiting does not run it.
    EXPECT_TRUE(answers.names().empty());
}

} // namespace
