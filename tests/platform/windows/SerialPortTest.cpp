#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <vector>

#include "serial_port.h"

// The port under test is a pty on the Linux side, mapped to a COM port of the Wine prefix; the
// device there (tests/support/pty-serial-device) echoes bytes and answers 0x01 requests:
// S its line settings, D "late" after 300 ms, H a hang-up.
#ifndef CORVANE_TEST_DEVICE_PORT
#error "CORVANE_TEST_DEVICE_PORT names the COM port mapped to the test device"
#endif

using platform::SerialPort;
using testing::HasSubstr;
using testing::StartsWith;

namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kDevicePort = CORVANE_TEST_DEVICE_PORT;

// Reads until text ending in terminator (or `size` bytes) arrived; what came, at most 10 s on.
std::string readUntil(SerialPort& port, std::size_t size, char terminator = '\0')
{
    std::string got;
    const auto deadline = Clock::now() + 10s;
    char buffer[512];
    while (got.size() < size && (terminator == '\0' || got.empty() || got.back() != terminator)
           && Clock::now() < deadline) {
        const SerialPort::Result r = port.read(buffer, sizeof buffer, 100ms);
        if (r.status != SerialPort::Status::Done && r.status != SerialPort::Status::Timeout)
            break;
        got.append(buffer, r.count);
    }
    return got;
}

std::string request(SerialPort& port, char letter, std::size_t replySize = 4096, char terminator = '\n')
{
    const char bytes[] = {'\x01', letter};
    const SerialPort::Result w = port.write(bytes, sizeof bytes, 5s);
    EXPECT_EQ(w.status, SerialPort::Status::Done) << w.error;
    return readUntil(port, replySize, terminator);
}

TEST(WindowsSerialPort, PortsThatCannotOpenNameThePortAndTheReason)
{
    const std::string noPort = "no such port on this computer";
    const std::string notSerial = "not a serial port";
    struct Case {
        std::string name;
        std::vector<std::string> reasons; // any one of them
    };
    const Case cases[] = {
        // Mapped, but its device is not there (an adapter not plugged in), and switched off:
        // Windows has no such port; Wine opens a device without serial settings there.
        {CORVANE_TEST_ABSENT_PORT, {noPort, notSerial}},
        {CORVANE_TEST_OFF_PORT, {noPort, notSerial}},
        {"COM0", {noPort}},
        {"NUL", {notSerial}},
    };
    for (const Case& c : cases) {
        SerialPort port;
        const std::string error = port.open(c.name, 9600);
        EXPECT_THAT(error, StartsWith(c.name + ": ")) << c.name;
        std::vector<testing::Matcher<std::string>> reasons;
        for (const std::string& reason : c.reasons)
            reasons.push_back(HasSubstr(reason));
        EXPECT_THAT(error, testing::AnyOfArray(reasons)) << c.name;
        EXPECT_FALSE(port.isOpen()) << c.name;
    }
    SerialPort port;
    EXPECT_EQ(port.open(kDevicePort, 0), kDevicePort + ": unsupported baud rate 0");
    EXPECT_FALSE(port.isOpen());
}

TEST(WindowsSerialPort, OpensAt9600_8N1AndPassesEveryByteUnchanged)
{
    SerialPort port;
    ASSERT_EQ(port.open(kDevicePort, 9600), "");
    ASSERT_TRUE(port.isOpen());
    // What the device's end of the line was set to, as the other side sees it.
    EXPECT_EQ(request(port, 'S'), "9600 8N1\n");

    // Every byte value but the device's request byte, including XON/XOFF, CR, LF and NUL, which a
    // port in text mode or with software flow control would eat or change.
    std::string all;
    for (int value = 0; value < 256; ++value)
        if (value != 1)
            all.push_back(char(value));
    const SerialPort::Result w = port.write(all.data(), all.size(), 5s);
    ASSERT_EQ(w.status, SerialPort::Status::Done) << w.error;
    EXPECT_EQ(w.count, all.size());
    EXPECT_EQ(readUntil(port, all.size()), all);

    // Opening again (the assistant does after a failure) closes the first handle: the port is not
    // held against itself.
    ASSERT_EQ(port.open(kDevicePort, 9600), "");
    EXPECT_EQ(request(port, 'S'), "9600 8N1\n");
}

TEST(WindowsSerialPort, ReadsWaitUpToTheTimeoutAndReturnBytesThatComeMeanwhile)
{
    SerialPort port;
    ASSERT_EQ(port.open(kDevicePort, 9600), "");
    char buffer[64];

    EXPECT_EQ(port.read(buffer, sizeof buffer, 0ms).status, SerialPort::Status::Timeout);

    const auto start = Clock::now();
    EXPECT_EQ(port.read(buffer, sizeof buffer, 300ms).status, SerialPort::Status::Timeout);
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, 250ms);
    EXPECT_LT(waited, 10s); // not forever, whatever the load

    // The reply comes 300 ms after the request, while the read waits: that read returns it (Windows
    // as soon as it comes, Wine at the end of the wait), not a timeout.
    const char late[] = {'\x01', 'D'};
    ASSERT_EQ(port.write(late, sizeof late, 5s).status, SerialPort::Status::Done);
    std::string got;
    for (int round = 0; round < 10 && got.size() < 4; ++round) {
        const SerialPort::Result r = port.read(buffer, sizeof buffer, 2s);
        ASSERT_EQ(r.status, SerialPort::Status::Done) << "round " << round << ": " << r.error;
        got.append(buffer, r.count);
    }
    EXPECT_EQ(got, "late");
}

TEST(WindowsSerialPort, AHangUpFailsTheLineAndTheDeviceOpensAgainOnceBack)
{
    SerialPort port;
    ASSERT_EQ(port.open(kDevicePort, 9600), "");
    const char hangUp[] = {'\x01', 'H'};
    ASSERT_EQ(port.write(hangUp, sizeof hangUp, 5s).status, SerialPort::Status::Done);

    // Nothing more comes from a device that is gone; writing to it fails as a hang-up (Wine
    // reports it on writes only: its reads just time out).
    char buffer[64];
    const auto start = Clock::now();
    SerialPort::Result w{SerialPort::Status::Done, 0, {}};
    while (w.status == SerialPort::Status::Done && Clock::now() - start < 20s) {
        const SerialPort::Result r = port.read(buffer, sizeof buffer, 200ms);
        EXPECT_NE(r.status, SerialPort::Status::Done) << std::string(buffer, r.count);
        w = port.write("x", 1, 1s);
    }
    EXPECT_EQ(w.status, SerialPort::Status::HangUp) << w.error;
    EXPECT_FALSE(w.error.empty());

    port.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.read(buffer, sizeof buffer, 0ms).status, SerialPort::Status::Error);
    EXPECT_EQ(port.write("x", 1, 0ms).status, SerialPort::Status::Error);

    // The device came back on a new pty behind the same port: it opens again.
    ASSERT_EQ(port.open(kDevicePort, 9600), "");
    EXPECT_EQ(request(port, 'S'), "9600 8N1\n");
}

} // namespace
