/*
 * Runs queued probes one at a time on a single thread that starts with the first post(). The
 * thread shares a State with the object so it can outlive it. post() refuses a kind already
 * pending, close() drops the queue and joins or detaches after the grace time, and run() wakes
 * close() through the same condition variable.
 */
#include "ProbeThread.h"

#include <QDebug>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

// Shared with the thread, so a thread left behind by close() still has its state.
struct ProbeThread::State {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::pair<Kind, std::function<void()>>> waiting;
    // A kind stays here from post() until its probe has run and been destroyed; post() and
    // pending() both check it.
    std::vector<Kind> pending; // kinds waiting or running
    bool closing = false;
    bool running = false;
    Kind runningKind = 0;
};

ProbeThread::ProbeThread(std::chrono::milliseconds grace)
    : m_grace(grace)
    , m_state(std::make_shared<State>())
{
}

ProbeThread::~ProbeThread()
{
    close();
}

bool ProbeThread::post(Kind kind, std::function<void()> probe)
{
    std::lock_guard lock(m_state->lock);
    if (m_state->closing)
        return false;
    if (std::find(m_state->pending.begin(), m_state->pending.end(), kind) != m_state->pending.end())
        return false;
    m_state->pending.push_back(kind);
    m_state->waiting.emplace_back(kind, std::move(probe));
    if (!m_thread.joinable())
        m_thread = std::thread([state = m_state] { run(state); });
    m_state->changed.notify_all();
    return true;
}

bool ProbeThread::pending(Kind kind) const
{
    std::lock_guard lock(m_state->lock);
    return std::find(m_state->pending.begin(), m_state->pending.end(), kind) != m_state->pending.end();
}

void ProbeThread::close()
{
    bool finished = true;
    {
        std::unique_lock lock(m_state->lock);
        m_state->closing = true;
        m_state->waiting.clear();
        m_state->pending.clear();
        // The running kind stays pending, so pending() keeps reporting it until run() erases it
        // when the probe returns.
        if (m_state->running)
            m_state->pending.push_back(m_state->runningKind);
        m_state->changed.notify_all();
        // Waits on the condition variable run() notifies when a probe ends; false when the grace
        // time passes with the probe still running.
        if (m_thread.joinable())
            finished = m_state->changed.wait_for(lock, m_grace, [&] { return !m_state->running; });
    }
    if (!m_thread.joinable())
        return;
    if (finished) {
        m_thread.join();
        return;
    }
    qWarning() << "ProbeThread: a probe is still running at close; it is left to end on its own";
    // The detached thread holds its own copy of the State pointer, so the state it locks outlives
    // this object.
    m_thread.detach();
}

void ProbeThread::run(const std::shared_ptr<State>& state)
{
    std::unique_lock lock(state->lock);
    for (;;) {
        state->changed.wait(lock, [&] { return state->closing || !state->waiting.empty(); });
        if (state->closing)
            return;
        auto [kind, probe] = std::move(state->waiting.front());
        state->waiting.pop_front();
        state->running = true;
        state->runningKind = kind;
        lock.unlock();
        // A probe that throws must not end the thread every later probe needs.
        try {
            probe();
        } catch (const std::exception& error) {
            qWarning() << "ProbeThread: probe" << kind << "failed:" << error.what();
        } catch (...) {
            qWarning() << "ProbeThread: probe" << kind << "failed";
        }
        // Captures are released before the kind leaves pending, so a caller that sees pending()
        // false knows the probe holds nothing any longer.
        probe = nullptr; // what the probe holds goes before it counts as done
        lock.lock();
        state->running = false;
        std::erase(state->pending, kind);
        state->changed.notify_all();
    }
}
