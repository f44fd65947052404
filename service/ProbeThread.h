#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

// Runs the probes that may block (system queries that can hang for minutes) one at a time on a
// thread of its own, so whoever asked goes on at once. At most one probe of each kind waits or
// runs: a caller that cannot post answers with its failure value instead of piling up more.
class ProbeThread {
public:
    using Kind = std::uint16_t;
    static constexpr std::chrono::milliseconds kDefaultGrace{2000};

    // grace: how long close() waits for a probe that is still running.
    explicit ProbeThread(std::chrono::milliseconds grace = kDefaultGrace);
    ~ProbeThread();

    ProbeThread(const ProbeThread&) = delete;
    ProbeThread& operator=(const ProbeThread&) = delete;

    // Queues probe behind the others; false, and nothing queued, while a probe of the same kind
    // still waits or runs, or once closed. The thread starts with the first probe.
    bool post(Kind kind, std::function<void()> probe);

    // Whether a probe of this kind waits or runs.
    bool pending(Kind kind) const;

    // Drops the waiting probes and ends the thread. A probe that is still running after the
    // grace time (stuck in the system) is left to finish on its own: whatever it touches when
    // it returns must outlive this object or be guarded by the probe itself.
    void close();

private:
    struct State;
    static void run(const std::shared_ptr<State>& state);

    std::chrono::milliseconds m_grace;
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};
