/*
 * Tests SerialLink, which opens a serial device and sends a query request periodically from its
 * MyThread writer. Every byte it receives goes to a callback. The file also covers the static
 * helpers that map port settings to device paths and format receive log lines. The Pty helper
 * gives the link a real terminal to open, and the test reads and writes the other end.
 */
#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include "DesktopFixtures.h"
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include "MyThread.h"
#include "SerialLink.h"

namespace {

// A pty pair: the link opens the slave path as its port, the test plays the board on the master.
class Pty {
public:
    Pty()
    {
        _master = posix_openpt(O_RDWR | O_NOCTTY);
        // If any of the pty calls fails, _slave stays empty, and the tests check for that before
        // they use it.
        if (_master >= 0 && grantpt(_master) == 0 && unlockpt(_master) == 0)
            _slave = QString::fromLocal8Bit(ptsname(_master));
    }
    ~Pty()
    {
        if (_master >= 0)
            ::close(_master);
    }
    const QString& slavePath() const { return _slave; }

    // A short or failed write to the master fails the test at once.
    void write(const QByteArray& bytes) { ASSERT_EQ(::write(_master, bytes.constData(), bytes.size()), bytes.size()); }

    // Reads until n bytes arrived, processing Qt events meanwhile.
    QByteArray read(int n, int timeoutMs = 10000)
    {
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        while (out.size() < n && clock.elapsed() < timeoutMs) {
            // The test thread's event loop keeps turning during the wait, so queued work of the
            // link can run while bytes are awaited.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            pollfd p{_master, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) {
                char buf[256];
                // The read is capped at the bytes still missing, so the result never grows past n.
                const ssize_t got = ::read(_master, buf, std::min<int>(sizeof buf, n - out.size()));
                if (got > 0)
                    out.append(buf, int(got));
            }
        }
        return out;
    }

private:
    int _master = -1;
    QString _slave;
};

TEST(SerialLink, PortSettingsNameDevices)
{
    // COMn becomes /dev/ttyS(n-1), for example COM12 to ttyS11. Absolute paths are kept, and other
    // names get a "/dev/" prefix. Lowercase "com1" is not treated as a COM name.
    const std::pair<const char*, const char*> cases[] = {
        {"COM1", "/dev/ttyS0"}, {"COM3", "/dev/ttyS2"}, {"COM12", "/dev/ttyS11"},
        {"/dev/pts/7", "/dev/pts/7"}, {"ttyUSB0", "/dev/ttyUSB0"}, {"com1", "/dev/com1"},
    };
    for (const auto& [setting, device] : cases)
        EXPECT_EQ(SerialLink::devicePath(setting), device) << setting;
}

TEST(SerialLink, ReceiveLineDumpsAtMost2000Bytes)
{
    EXPECT_EQ(SerialLink::receiveLogLine(QByteArray::fromHex("7f0aff")), "(V60E4) ==> data recv ==7F 0A FF ,len=3");
    // There are 2500 bytes, but only the first 2000 are dumped, while len still reports the full
    // 2500.
    const QString line = SerialLink::receiveLogLine(QByteArray(2500, '\x01'));
    EXPECT_EQ(line.count("01 "), 2000);
    EXPECT_TRUE(line.endsWith(",len=2500"));
}

TEST(SerialLink, AsksTheBoardPeriodicallyAndPassesOnEveryByte)
{
    Pty pty;
    ASSERT_FALSE(pty.slavePath().isEmpty());
    QByteArray received;
    SerialLink link(pty.slavePath(), [&](const QByteArray& bytes) { received += bytes; }, nullptr,
                    std::chrono::milliseconds(50));
    ASSERT_TRUE(link.isOpen());

    const QByteArray request = QByteArray::fromHex("7F0999A2B3C402FFA0A05CCF01");
    EXPECT_EQ(SerialLink::queryMacRequest(), request);
    // Reading two copies of the request shows that it is sent again at the 50 ms period, not just
    // once.
    EXPECT_EQ(pty.read(2 * request.size()), request + request);

    const QByteArray answer = QByteArray::fromHex("7F1399A2B3C402FFA0A100AABBCCDDEEFF0102030400CF");
    // The answer arrives in two writes, and the callback output is concatenated. So the link must
    // pass on every fragment, and the test only checks the whole.
    pty.write(answer.left(5));
    pty.write(answer.mid(5));
    EXPECT_TRUE(corvane::test::waitFor([&] { return received == answer; }));
}

TEST(SerialLink, WriterStopsPromptlyAndRaisesNothingAfterwards)
{
    // With a 10-second period the writer sits in a long wait. Finishing well inside 5 s shows that
    // requestStop wakes it.
    MyThread thread(nullptr, std::chrono::seconds(10));
    QSignalSpy spy(&thread, &MyThread::writeData_signal);
    thread.start();
    QElapsedTimer clock;
    clock.start();
    thread.requestStop();
    ASSERT_TRUE(thread.wait(5000));
    EXPECT_LT(clock.elapsed(), 5000);
    // Delivers any queued cross-thread signal first, so a late writeData_signal would show in the
    // spy.
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);
}

TEST(SerialLink, UnopenablePortLeavesTheWriterRunning)
{
    SerialLink link("/nonexistent-dir/port", {}, nullptr, std::chrono::milliseconds(20));
    EXPECT_FALSE(link.isOpen());
    QSignalSpy spy(link.writerThread(), &MyThread::writeData_signal);
    // Even with the port closed, the writer keeps emitting writeData_signal at its 20 ms period.
    EXPECT_TRUE(spy.wait(5000));
}

} // namespace
