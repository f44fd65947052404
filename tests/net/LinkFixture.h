/*
 * Shared fixtures for testing the link between IOService and a fake display. RecordingService
 * overrides the connection hooks to record each state change and failed attempt under a mutex; its
 * wait methods block on a condition variable until the records match. HubRecorder records the
 * signals raised by the global PUBComClass hub. LinkTest wires a fake display, an assistant, a hub
 * recorder and a fast-timed service together, and the free helpers build short timings, encode
 * single frames and filter cells by code.
 */
#pragma once

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "FakeDisplay.h"
#include "FixedAssistant.h"
#include "IOService.h"
#include "PUBComClass.h"

// IOService that records its hook calls.
class RecordingService : public IOService {
public:
    using IOService::IOService;
    // Stops the service while _lock, _changed and the vectors still exist; they are destroyed
    // before the IOService base destructor runs.
    ~RecordingService() override { stopAndWait(); }

    std::vector<int> states() const
    {
        std::lock_guard lock(_lock);
        return _states;
    }
    std::vector<int> failures() const
    {
        std::lock_guard lock(_lock);
        return _failures;
    }
    // Evaluates the predicate on both recorded vectors under the lock and re-checks after each
    // hook's notify. Returns false if the predicate still fails when the timeout ends (10 s by
    // default).
    template <typename Predicate> bool waitFor(Predicate predicate, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock lock(_lock);
        return _changed.wait_for(lock, timeout, [&] { return predicate(_states, _failures); });
    }
    bool waitState(int state, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        // Only the latest reported state counts, so having passed through the state earlier does
        // not satisfy the wait.
        return waitFor([&](const auto& states, const auto&) { return !states.empty() && states.back() == state; }, timeout);
    }
    // Count of the given state among the reported changes.
    bool waitStateCount(int state, std::size_t count)
    {
        return waitFor([&](const auto& states, const auto&) {
            return std::size_t(std::count(states.begin(), states.end(), state)) >= count;
        });
    }

protected:
    void onConnectStateChanged(int state) override
    {
        // Runs the base hook first, then records; the notify comes after the lock is released, so
        // woken waiters do not block on it.
        IOService::onConnectStateChanged(state);
        {
            std::lock_guard lock(_lock);
            _states.push_back(state);
        }
        _changed.notify_all();
    }
    // Unlike state changes, the failure count is recorded before the base hook runs.
    void onConnectAttemptFailed(int failures) override
    {
        {
            std::lock_guard lock(_lock);
            _failures.push_back(failures);
        }
        IOService::onConnectAttemptFailed(failures);
        _changed.notify_all();
    }

private:
    mutable std::mutex _lock;
    std::condition_variable _changed;
    std::vector<int> _states;
    std::vector<int> _failures;
};

// Records the hub's link signals in the order they were raised, from any thread.
class HubRecorder {
public:
    HubRecorder()
    {
        auto record = [this](const QString& name) {
            std::lock_guard lock(_lock);
            _names.push_back(name);
        };
        // Each lambda holds a copy of record, which captures this, so the destructor must
        // disconnect them before the recorder is gone.
        _connections.push_back(QObject::connect(&g_pubCom, &PUBComClass::signal_TcpconnectSendallapp, [=] { record("sendall"); }));
        _connections.push_back(QObject::connect(&g_pubCom, &PUBComClass::signal_TimerCheckdeleteapp, [=] { record("check"); }));
        _connections.push_back(QObject::connect(&g_pubCom, &PUBComClass::signal_Timerstop, [=] { record("timerstop"); }));
        _connections.push_back(QObject::connect(&g_pubCom, &PUBComClass::signal_openWindowsApp,
                                                [=](const QString& app) { record("open:" + app); }));
    }
    ~HubRecorder()
    {
        for (const auto& connection : _connections)
            QObject::disconnect(connection);
    }
    std::vector<QString> names() const
    {
        std::lock_guard lock(_lock);
        return _names;
    }

private:
    mutable std::mutex _lock;
    std::vector<QString> _names;
    std::vector<QMetaObject::Connection> _connections;
};

// Shortens the heartbeat, retry, polling and broadcast intervals so connects and heartbeats happen
// well within the tests' waits; other fields keep the LinkTimings defaults.
inline tessel::net_::LinkTimings fastTimings()
{
    tessel::net_::LinkTimings timings;
    timings.heartbeatPeriod = std::chrono::milliseconds(300);
    timings.connectRetryDelay = std::chrono::milliseconds(50);
    timings.macPollInterval = std::chrono::milliseconds(50);
    timings.broadcastInterval = std::chrono::milliseconds(100);
    return timings;
}

// Builds the full encoded bytes of one cell, in the form the tests hand to the display's sendTcp.
inline QByteArray frameOf(std::uint16_t code, const QByteArray& data = {}, std::uint16_t value = 0)
{
    CommandCell cell(code);
    cell.setData(data);
    cell.setValue(value);
    return cell.fullCmd();
}

// Keeps the matching cells in their original order.
inline std::vector<CommandCellPtr> withCode(const std::vector<CommandCellPtr>& cells, std::uint16_t code)
{
    std::vector<CommandCellPtr> result;
    for (const auto& cell : cells)
        if (cell->code() == code)
            result.push_back(cell);
    return result;
}

// The link to a fake display, connected.
class LinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The display listens on loopback, and its port is read here so each fixture talks to its
        // own display.
        service.setEndpoint(QStringLiteral("127.0.0.1"), display.tcpPort());
    }
    void connect()
    {
        service.start();
        ASSERT_TRUE(display.waitConnections(1));
        ASSERT_TRUE(service.waitState(IOService::Connected));
    }
    // Cells the display received with a code other than Heartbeat.
    std::vector<CommandCellPtr> received() const
    {
        // Heartbeats arrive on their own schedule, so dropping them keeps counts and positions
        // stable in the tests.
        std::vector<CommandCellPtr> result;
        for (const auto& cell : display.tcpCells())
            if (cell->code() != Heartbeat)
                result.push_back(cell);
        return result;
    }
    // Waits for at least count non-heartbeat frames, not exactly count, so callers check the exact
    // size themselves.
    bool waitReceived(std::size_t count)
    {
        return display.waitTcp([&](const auto& frames) {
            return std::size_t(std::count_if(frames.begin(), frames.end(),
                                             [](const auto& f) { return f.cell->code() != Heartbeat; })) >= count;
        });
    }

    // Members are destroyed in reverse order, so the service, declared last, is torn down while
    // the display and hub recorder still exist.
    corvane::test::FakeDisplay display;
    FixedAssistant assistant;
    HubRecorder hub;
    RecordingService service{&assistant, fastTimings()};
};
