/*
 * Covers two helpers of the serial port on Windows. serialLineSettings builds the port state from
 * whatever another program left there, and its result depends only on the speed it is given.
 * ReadWait keeps calling readOnce within a timeout, pausing between reads that return early with
 * nothing. ScriptedPort drives ReadWait through its injected now, pause and readOnce functions on
 * a private clock. That clock moves only when a read or a pause moves it, so timings are exact.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "serial_line_settings.h"
#include "serial_read_wait.h"

using platform::SerialPort;
using namespace std::chrono_literals;

namespace {

// Every field of the port state, so two states compare whole (the flags are bit-fields).
struct Fields {
    // Member order must match the brace list in fieldsOf, which fills them by position; the
    // defaulted == compares members only, never padding.
    DWORD length, baud, binary, parity, ctsFlow, dsrFlow, dtr, dsrSensitivity, continueOnXoff, outX, inX,
        errorChar, null, rts, abortOnError, dummy2;
    WORD reserved, xonLim, xoffLim;
    BYTE byteSize, parityKind, stopBits;
    char xonChar, xoffChar, errorCharValue, eofChar, evtChar;
    WORD reserved1;
    bool operator==(const Fields&) const = default;
};

Fields fieldsOf(const DCB& d)
{
    return {d.DCBlength, d.BaudRate, d.fBinary, d.fParity, d.fOutxCtsFlow, d.fOutxDsrFlow, d.fDtrControl,
            d.fDsrSensitivity, d.fTXContinueOnXoff, d.fOutX, d.fInX, d.fErrorChar, d.fNull, d.fRtsControl,
            d.fAbortOnError, d.fDummy2, d.wReserved, d.XonLim, d.XoffLim, d.ByteSize, d.Parity, d.StopBits,
            d.XonChar, d.XoffChar, d.ErrorChar, d.EofChar, d.EvtChar, d.wReserved1};
}

} // namespace

TEST(SerialLineSettings, NothingAnotherProgramLeftInThePortStateStays)
{
    // Left by another program: zero bytes stripped, bad bytes replaced, every kind of flow
    // control, 7E2 at another speed, odd limits and characters.
    DCB dirty;
    // Every flag and byte is set to all ones before the named fields are overwritten.
    std::memset(&dirty, 0xFF, sizeof dirty);
    dirty.BaudRate = 115200;
    dirty.ByteSize = 7;
    dirty.Parity = EVENPARITY;
    dirty.StopBits = TWOSTOPBITS;
    dirty.fDtrControl = DTR_CONTROL_HANDSHAKE;
    dirty.fRtsControl = RTS_CONTROL_TOGGLE;
    dirty.XonChar = dirty.XoffChar = 'x';
    DCB clean{};

    const DCB fromDirty = platform::win::serialLineSettings(dirty, 9600);
    const DCB fromClean = platform::win::serialLineSettings(clean, 9600);
    // Equal results from a dirty and a zeroed state show that nothing from the old state leaks
    // through.
    EXPECT_TRUE(fieldsOf(fromDirty) == fieldsOf(fromClean));
    // The line the display speaks, field by field.
    EXPECT_EQ(fromDirty.DCBlength, sizeof(DCB));
    EXPECT_EQ(fromDirty.BaudRate, 9600u);
    EXPECT_EQ(fromDirty.ByteSize, 8);
    EXPECT_EQ(fromDirty.Parity, NOPARITY);
    EXPECT_EQ(fromDirty.StopBits, ONESTOPBIT);
    EXPECT_EQ(fromDirty.fBinary, 1u);
    EXPECT_EQ(fromDirty.fNull, 0u);
    EXPECT_EQ(fromDirty.fErrorChar, 0u);
    EXPECT_EQ(fromDirty.fParity, 0u);
    EXPECT_EQ(fromDirty.fOutxCtsFlow + fromDirty.fOutxDsrFlow + fromDirty.fDsrSensitivity + fromDirty.fOutX
                  + fromDirty.fInX + fromDirty.fAbortOnError,
              0u);
    // DTR and RTS are held on, not used for handshaking or toggling.
    EXPECT_EQ(fromDirty.fDtrControl, unsigned(DTR_CONTROL_ENABLE));
    EXPECT_EQ(fromDirty.fRtsControl, unsigned(RTS_CONTROL_ENABLE));
    // XON and XOFF must differ even with software flow control off.
    EXPECT_NE(fromDirty.XonChar, fromDirty.XoffChar);
    // The speed argument is applied as given.
    EXPECT_EQ(platform::win::serialLineSettings(dirty, 57600).BaudRate, 57600u);
}

namespace {

// A port whose reads return as the script says, on a clock that only the reads and pauses move.
struct ScriptedPort {
    struct Read {
        // How long the read would block; the clock moves by at most the time the read was given.
        std::chrono::milliseconds takes;
        SerialPort::Result result;
    };
    // Reads are indexed by the number made so far, capped at the last entry, so a one-entry script
    // answers every read the same way.
    std::vector<Read> script; // the last one repeats
    // Starts at the clock's epoch, so clock minus a default time_point is the time spent.
    std::chrono::steady_clock::time_point clock{};
    std::vector<std::chrono::milliseconds> waits;
    std::vector<std::chrono::milliseconds> pauses;

    SerialPort::Result run(std::chrono::milliseconds timeout)
    {
        platform::win::ReadWait wait;
        wait.now = [this] { return clock; };
        wait.pause = [this](std::chrono::milliseconds pause) {
            pauses.push_back(pause);
            clock += pause;
        };
        wait.readOnce = [this](std::chrono::milliseconds within) {
            const Read& read = script[std::min(waits.size(), script.size() - 1)];
            waits.push_back(within);
            // A read never moves the clock past the time it was allowed, for example 200 ms even
            // if it would take longer.
            clock += std::min(read.takes, within);
            return read.result;
        };
        return wait.run(timeout);
    }
};

const SerialPort::Result kNothing{SerialPort::Status::Timeout, 0, {}};
const SerialPort::Result kBytes{SerialPort::Status::Done, 3, {}};
const SerialPort::Result kGone{SerialPort::Status::HangUp, 0, "gone"};

} // namespace

TEST(SerialReadWait, AReadThatReturnsEarlyWithNothingIsRetriedAfterAPauseNeverInALoop)
{
    struct Case {
        const char* what;
        std::vector<ScriptedPort::Read> script;
        SerialPort::Status status;
        std::size_t reads;
    };
    // A read that uses the whole 200 ms ends the wait after one call. Reads that return at once
    // leave only the pauses to use up the time, which allows five reads. A hang-up stops the loop
    // at the read that reports it.
    const Case cases[] = {
        {"the driver waits as asked", {{200ms, kNothing}}, SerialPort::Status::Timeout, 1},
        {"bytes at once", {{0ms, kBytes}}, SerialPort::Status::Done, 1},
        {"the driver never waits: one read per pause", {{0ms, kNothing}}, SerialPort::Status::Timeout, 5},
        {"bytes after two early returns", {{0ms, kNothing}, {0ms, kNothing}, {0ms, kBytes}}, SerialPort::Status::Done, 3},
        {"a hang-up ends the wait", {{0ms, kNothing}, {0ms, kGone}}, SerialPort::Status::HangUp, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPort port{c.script};
        const SerialPort::Result result = port.run(200ms);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(port.waits.size(), c.reads);
        // Each read may wait for what is left of the time, and never for nothing.
        EXPECT_EQ(port.waits.front(), 200ms);
        for (const auto wait : port.waits)
            EXPECT_GE(wait, 1ms);
        // Reads and pauses together never run past the 200 ms asked for.
        EXPECT_LE(port.clock - std::chrono::steady_clock::time_point{}, 200ms);
    }
}
