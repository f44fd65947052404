#include "RollingSampler.h"

#include <QDebug>
#include <algorithm>
#include <exception>

namespace {
// Neither a reading nor an answer may end the sampler's thread, which all later answers need.
template <typename Work>
bool guarded(const char* what, Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        qWarning() << "RollingSampler:" << what << "failed:" << error.what();
    } catch (...) {
        qWarning() << "RollingSampler:" << what << "failed";
    }
    return false;
}
} // namespace

RollingSampler::RollingSampler(Reader reader, std::chrono::milliseconds window)
    : m_reader(std::move(reader))
    // Two readings per window: each figure is at most half a window old.
    , m_step(std::max(window / 2, std::chrono::milliseconds(1)))
    , m_window(window)
{
}

RollingSampler::~RollingSampler()
{
    {
        std::lock_guard lock(m_lock);
        m_ending = true;
        m_started = false;
        m_waiting.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void RollingSampler::start()
{
    std::lock_guard lock(m_lock);
    if (m_started)
        return;
    m_started = true;
    ++m_generation;
    m_window.clear();
    m_latest.reset();
    m_ready = false;
    // The thread comes with the first link, so a program that never finds a display has none.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_wake.notify_all();
}

void RollingSampler::stop()
{
    std::lock_guard answering(m_answering);
    std::lock_guard lock(m_lock);
    if (!m_started)
        return;
    m_started = false;
    ++m_generation;
    m_waiting.clear();
    m_window.clear();
    m_latest.reset();
    m_ready = false;
    m_wake.notify_all();
}

bool RollingSampler::sampling() const
{
    std::lock_guard lock(m_lock);
    return m_started;
}

void RollingSampler::whenReady(std::function<void()> answer)
{
    {
        std::lock_guard lock(m_lock);
        if (m_started && !m_ready) {
            m_waiting.push_back(std::move(answer));
            return;
        }
    }
    guarded("an answer", answer);
}

std::optional<WindowFigures> RollingSampler::latest() const
{
    std::lock_guard lock(m_lock);
    return m_latest;
}

void RollingSampler::run()
{
    std::unique_lock lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [&] { return m_ending || m_started; });
        if (m_ending)
            return;
        const std::uint64_t generation = m_generation;
        lock.unlock();
        CounterReading reading;
        const bool read = guarded("reading the counters", [&] { reading = m_reader(); });
        lock.lock();
        if (generation != m_generation)
            continue; // stopped or restarted meanwhile: the reading belongs to no current window
        if (read) {
            m_window.add(std::move(reading));
            m_latest = m_window.figures();
            if (m_latest && !m_ready)
                answerWaiting(lock, generation);
        }
        m_wake.wait_for(lock, m_step, [&] { return m_ending || generation != m_generation; });
    }
}

void RollingSampler::answerWaiting(std::unique_lock<std::mutex>& lock, std::uint64_t generation)
{
    lock.unlock();
    std::lock_guard answering(m_answering);
    lock.lock();
    // Answers that arrive while a batch runs join the next batch, so none overtakes another.
    while (generation == m_generation && !m_waiting.empty()) {
        std::deque<std::function<void()>> batch;
        batch.swap(m_waiting);
        lock.unlock();
        for (auto& answer : batch)
            guarded("an answer", answer);
        batch.clear();
        lock.lock();
    }
    if (generation == m_generation)
        m_ready = true;
}
