#pragma once

#include <atomic>
#include <stdexcept>

#include "IZentorAssistant.h"

// Answers every request with a fixed value; can be told to throw instead.
class FixedAssistant : public IZentorAssistant {
public:
    int accent = 0x11223344;
    QString text = QStringLiteral("fixed");
    std::atomic<bool> failing{false};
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

private:
    template <typename T> T check(T value)
    {
        ++calls;
        if (failing)
            throw std::runtime_error("probe failed");
        return value;
    }
};
