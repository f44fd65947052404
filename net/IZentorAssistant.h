#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// Answers the display's information and sleep requests; called on the link task, one at a time,
// except for the sampled figures (cpuUsage and the rates), which whenSampled may ask for on another
// thread, and the other figures, which whenProbed may ask for on another thread.
// Failure shows only in the value: empty text, 0, or the status-carrying values of accentColor and sleepPc.
class IZentorAssistant {
public:
    virtual ~IZentorAssistant() = default;

    virtual int accentColor() = 0;        // 0 when not available
    virtual QString productId() = 0;
    virtual std::uint8_t osVersion() = 0;
    virtual QString boardSerial() = 0;
    virtual QString cpuName() = 0;
    virtual int cpuTemperature() = 0;
    virtual int cpuUsage() = 0;           // percent
    virtual int memorySize() = 0;         // GiB
    virtual int memoryUsage() = 0;        // percent
    virtual QString diskModel() = 0;
    virtual int diskSize() = 0;           // GiB
    virtual int diskUsage() = 0;          // percent
    virtual QString macAddress() = 0;
    virtual QString dnsServers() = 0;
    virtual int netReceiveRate() = 0;
    virtual int netSendRate() = 0;
    virtual std::uint8_t sleepPc() = 0;   // 0 started, 1 failed

    // Runs answer, which asks for a sampled figure, once that figure is there; meanwhile the link
    // goes on with other requests. Answers run in the order given. Here the figures always are.
    virtual void whenSampled(std::function<void()> answer) { answer(); }

    // Runs answer, which asks for the figure of the request with code kind, where a probe that
    // may block (a system query that can hang) cannot hold up the link; meanwhile the link goes
    // on. False, with answer not run, while the probe of an earlier request of that kind is still
    // running: the caller then answers with the failure value at once. Here every probe is quick.
    virtual bool whenProbed(std::uint16_t kind, std::function<void()> answer)
    {
        (void)kind;
        answer();
        return true;
    }
};
