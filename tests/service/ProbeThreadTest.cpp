/*
 * Tests a worker thread that runs posted probes one at a time in posting order, each under a
 * numeric kind. A kind that is queued or running refuses another post until its probe ends. Ran
 * records names and thread ids so the test can see what ran and where. The tests hold the worker
 * inside a gate to look at the queue, check that throwing probes do not stop later ones, that
 * close drops queued probes and refuses new ones, and that close with a zero grace returns while a
 * probe is still stuck.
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

#include "ProbeThread.h"
#include "Waiting.h"

using namespace std::chrono_literals;

namespace {

struct Ran {
    std::mutex lock;
    std::vector<std::string> names;
    std::vector<std::thread::id> threads;

    // The lambda captures this, so the Ran must outlive every probe it hands out; names and
    // threads are appended together under the lock.
    std::function<void()> probe(std::string name)
    {
        return [this, name] {
            std::lock_guard guard(lock);
            names.push_back(name);
            threads.push_back(std::this_thread::get_id());
        };
    }
    std::size_t count()
    {
        std::lock_guard guard(lock);
        return names.size();
    }
};

} // namespace

TEST(ProbeThread, RunsProbesInOrderOffTheCallerAndRefusesAKindStillPending)
{
    ProbeThread probes;
    corvane::test::Hang gate;
    Ran ran;
    // This kind 1 probe stays inside gate.pass() until release, so the worker is busy while the
    // later posts are checked.
    ASSERT_TRUE(probes.post(1, [&] { gate.pass(); }));
    ASSERT_TRUE(corvane::test::waitFor([&] { return gate.entered(); }));
    struct Case {
        ProbeThread::Kind kind;
        bool accepted;
    };
    // Kind 1 runs (stuck), kind 2 then waits behind it: neither takes a second probe.
    for (const Case c : {Case{2, true}, Case{3, true}, Case{1, false}, Case{2, false}}) {
        // Kinds 2 and 3 are queued and accepted; kind 1, running, and kind 2, queued, then refuse
        // a second probe, yet every kind stays pending.
        EXPECT_EQ(probes.post(c.kind, ran.probe("kind " + std::to_string(c.kind))), c.accepted) << c.kind;
        EXPECT_TRUE(probes.pending(c.kind)) << c.kind;
    }
    EXPECT_EQ(ran.count(), 0u);

    gate.release();
    // Waiting on pending(1) and pending(3) as well as the count makes sure the worker has finished
    // the probes, not merely started them.
    ASSERT_TRUE(corvane::test::waitFor([&] { return ran.count() == 2 && !probes.pending(1) && !probes.pending(3); }));
    EXPECT_EQ(ran.names, (std::vector<std::string>{"kind 2", "kind 3"}));
    EXPECT_EQ(ran.threads[0], ran.threads[1]);
    // Both probes ran on one thread, and it is not the thread that posted them.
    EXPECT_NE(ran.threads[0], std::this_thread::get_id());
    // Done, a kind is taken again.
    EXPECT_TRUE(probes.post(1, ran.probe("kind 1")));
    ASSERT_TRUE(corvane::test::waitFor([&] { return ran.count() == 3; }));
}

TEST(ProbeThread, AProbeThatThrowsLeavesTheThreadRunning)
{
    ProbeThread probes;
    Ran ran;
    ASSERT_TRUE(probes.post(1, [] { throw std::runtime_error("query failed"); }));
    // The second probe throws an int, not an exception type, so the worker must catch anything
    // thrown.
    ASSERT_TRUE(probes.post(2, [] { throw 42; }));
    ASSERT_TRUE(probes.post(3, ran.probe("after")));
    ASSERT_TRUE(corvane::test::waitFor([&] { return ran.count() == 1; }));
    // Kinds whose probes threw are cleared from pending just like ones that returned.
    EXPECT_TRUE(corvane::test::waitFor([&] { return !probes.pending(1) && !probes.pending(2); }));
}

TEST(ProbeThread, CloseDropsWaitingProbesAndRefusesNewOnes)
{
    ProbeThread probes;
    corvane::test::Hang gate;
    Ran ran;
    ASSERT_TRUE(probes.post(1, [&] { gate.pass(); }));
    ASSERT_TRUE(corvane::test::waitFor([&] { return gate.entered(); }));
    ASSERT_TRUE(probes.post(2, ran.probe("dropped")));
    // close runs on another thread because it waits, within its grace time, for the probe stuck in
    // the gate.
    auto closed = std::async(std::launch::async, [&] { probes.close(); });
    // The queued kind 2 stops being pending while kind 1 is still running, so close drops waiting
    // probes before the running one ends.
    ASSERT_TRUE(corvane::test::waitFor([&] { return !probes.pending(2); }));
    EXPECT_TRUE(probes.pending(1));
    gate.release();
    closed.wait(); // the running probe ends within the grace time: the thread is joined
    EXPECT_FALSE(probes.post(3, ran.probe("too late")));
    // The dropped probe never ran and the late one was refused.
    EXPECT_EQ(ran.count(), 0u);
}

TEST(ProbeThread, CloseDoesNotWaitForAProbeStuckBeyondTheGrace)
{
    auto gate = std::make_shared<corvane::test::Hang>();
    auto finished = std::make_shared<std::promise<void>>();
    auto done = finished->get_future();
    {
        // A zero grace time means close does not wait for the running probe before the object is
        // destroyed.
        ProbeThread probes(0ms);
        // The probe holds what it touches when it returns, as a stuck system query must.
        ASSERT_TRUE(probes.post(1, [gate, finished] {
            // The gate and the promise are held through shared pointers copied into the probe, so
            // they stay alive after the test's scope and the ProbeThread are gone.
            gate->pass();
            finished->set_value();
        }));
        ASSERT_TRUE(corvane::test::waitFor([&] { return gate->entered(); }));
    } // closed and gone while the probe is stuck
    gate->release();
    // The probe still runs to its end after its ProbeThread was destroyed.
    EXPECT_EQ(done.wait_for(10s), std::future_status::ready);
}
