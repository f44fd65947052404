/*
 * A test double for IZentorAssistant. Each getter goes through check, which counts the call in
 * calls and throws while failing is set. whenSampled and whenProbed run the answer at once, or
 * queue it under _heldLock while holdSampled or holdProbed is set. The release functions swap the
 * queue out and clear the flag under the lock, then run the answers after unlocking. That way an
 * answer that calls heldCount or heldProbeCount does not block on the non-recursive mutex.
 */
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "IZentorAssistant.h"

// Answers every request with a fixed value; can be told to throw instead, or to hold the
// answers for sampled or probed figures until released (a held probe kind refuses a second one,
// as a stuck probe does).
class FixedAssistant : public IZentorAssistant {
public:
    int accent = 0x11223344;
    QString text = QStringLiteral("fixed");
    // These flags are atomic because the test thread sets them while the link's threads read them.
    std::atomic<bool> failing{false};
    std::atomic<bool> holdSampled{false};
    std::atomic<bool> holdProbed{false};
    std::atomic<int> calls{0};

    int accentColor() override { return check(accent); }
    QString productId() override { return check(text + " product"); }
    std::uint8_t osVersion() override { return check(std::uint8_t(3)); }
    QString boardSerial() override { return check(text + " board"); }
    QString cpuName() override { return check(text + " cpu"); }
    int cpuTemperature() override { return check(3051); }
    int cpuUsage() override { return check(42); }
    int memorySize() override { return check(16); }
    int memoryUsage() override { return check(57); }
    QString diskModel() override { return check(QStringLiteral("ABC")); }
    int diskSize() override { return check(476); }
    int diskUsage() override { return check(63); }
    QString macAddress() override { return check(text + " mac"); }
    QString dnsServers() override { return check(text + " dns"); }
    int netReceiveRate() override { return check(1000); }
    int netSendRate() override { return check(2000); }
    std::uint8_t sleepPc() override { return check(std::uint8_t(0)); }

    void whenSampled(std::function<void()> answer) override
    {
        {
            std::lock_guard lock(_heldLock);
            // The flag is read under the lock, so an answer cannot be queued after a release has
            // already swapped the queue out.
            if (holdSampled) {
                _held.push_back(std::move(answer));
                return;
            }
        }
        answer();
    }
    std::size_t heldCount()
    {
        std::lock_guard lock(_heldLock);
        return _held.size();
    }
    // Runs the held answers in the order they came, on the calling thread.
    void releaseSampled()
    {
        std::vector<std::function<void()>> held;
        {
            std::lock_guard lock(_heldLock);
            held.swap(_held);
            holdSampled = false;
        }
        for (auto& answer : held)
            answer();
    }

    // A held kind refuses a second probe and returns false. Otherwise the probe is queued, or
    // answered at once, and the call returns true.
    bool whenProbed(std::uint16_t kind, std::function<void()> answer) override
    {
        {
            std::lock_guard lock(_heldLock);
            if (holdProbed) {
                for (const auto& held : _heldProbes)
                    if (held.first == kind)
                        return false;
                _heldProbes.emplace_back(kind, std::move(answer));
                return true;
            }
        }
        answer();
        return true;
    }
    std::size_t heldProbeCount()
    {
        std::lock_guard lock(_heldLock);
        return _heldProbes.size();
    }
    // Runs the held probe answers in the order they came, on the calling thread.
    void releaseProbed()
    {
        std::vector<std::pair<std::uint16_t, std::function<void()>>> held;
        {
            std::lock_guard lock(_heldLock);
            held.swap(_heldProbes);
            holdProbed = false;
        }
        for (auto& answer : held)
            answer.second();
    }

private:
    std::mutex _heldLock;
    std::vector<std::function<void()>> _held;
    std::vector<std::pair<std::uint16_t, std::function<void()>>> _heldProbes;

    // The call is counted even when it throws, so tests can tell whether a getter was reached.
    template <typename T> T check(T value)
    {
        ++calls;
        if (failing)
            throw std::runtime_error("probe failed");
        return value;
    }
};
