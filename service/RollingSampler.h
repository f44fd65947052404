#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "CounterWindow.h"

// Keeps the processor load and the traffic rates of the most recent window up to date on a
// thread of its own while started (while the display is linked), so requests for them are
// answered at once instead of each waiting out a window of its own. Stopped, it reads nothing.
class RollingSampler {
public:
    using Reader = std::function<CounterReading()>;
    static constexpr std::chrono::milliseconds kWindow{300};

    // reader: takes one reading of the cumulative counters; called on the sampler's thread.
    explicit RollingSampler(Reader reader, std::chrono::milliseconds window = kWindow);
    ~RollingSampler();

    RollingSampler(const RollingSampler&) = delete;
    RollingSampler& operator=(const RollingSampler&) = delete;

    // Begins a fresh window; the figures are there once it is complete.
    void start();
    // Stops reading and drops the answers still waiting. When it returns, no answer given to
    // whenReady before it runs any more.
    void stop();
    bool sampling() const;

    // Runs answer once the figures of a complete window are there: at once on the caller's
    // thread when they are (or when not started, with no figures), else on the sampler's thread
    // as the first window completes, in the order of the calls.
    void whenReady(std::function<void()> answer);

    // The figures of the latest complete window; none before the first or when stopped.
    std::optional<WindowFigures> latest() const;

private:
    void run();
    void answerWaiting(std::unique_lock<std::mutex>& lock, std::uint64_t generation);

    Reader m_reader;
    std::chrono::milliseconds m_step;

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_started = false;
    bool m_ending = false;
    bool m_ready = false; // figures are there and no answer waits: answers run at once
    std::uint64_t m_generation = 0; // counts starts and stops, so a reading never spans two links
    CounterWindow m_window;
    std::optional<WindowFigures> m_latest;
    std::deque<std::function<void()>> m_waiting;
    // Held while waiting answers run (taken before m_lock), so stop() can wait for them.
    std::mutex m_answering;
    std::thread m_thread;
};
