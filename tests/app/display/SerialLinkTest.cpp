/*
 * Tests SerialLink, which opens a serial device named in settings, has a MyThread writer raise a
 * QueryMac request at a set period, and hands every received byte to a handler. A Pty plays the
 * board on the master side while the link opens the slave path. That path is often reached through
 * a symbolic link, which the test repoints to make the device missing, unplugged or replaced. The
 * tests cover port-name mapping, receive log lines, the request period, a prompt stop of the
 * writer, logging and hinting each open failure once, recovery without a restart, and delivery of
 * a flood in order and in bounded chunks.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <thread>

#include "DebugCapture.h"
#include "DesktopFixtures.h"
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include "MyThread.h"
#include "PUBComClass.h"
#include "SerialLink.h"

namespace {

// A pty pair: the link opens the slave path as its port, the test plays the board on the master.
class Pty {
public:
    // If any pty step fails, _slave stays empty, which a test can check before using it.
    Pty()
    {
        _master = posix_openpt(O_RDWR | O_NOCTTY);
        if (_master >= 0 && grantpt(_master) == 0 && unlockpt(_master) == 0)
            _slave = QString::fromLocal8Bit(ptsname(_master));
    }
    ~Pty() { closeMaster(); }
    // The device goes away, as an unplugged adapter does.
    void closeMaster()
    {
        if (_master >= 0)
            ::close(_master);
        // Set to -1 so the destructor does not close the descriptor a second time.
        _master = -1;
    }
    int master() const { return _master; }
    const QString& slavePath() const { return _slave; }

    // An ASSERT inside a void helper returns only from this function; the calling test carries on.
    void write(const QByteArray& bytes) { ASSERT_EQ(::write(_master, bytes.constData(), bytes.size()), bytes.size()); }

    // Reads until n bytes arrived, processing Qt events meanwhile.
    QByteArray read(int n, int timeoutMs = 10000)
    {
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        while (out.size() < n && clock.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            pollfd p{_master, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) {
                char buf[256];
                // Reads no more than the bytes still wanted, so anything past n stays in the pty
                // for the next call.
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
    // Only COM followed by a number that starts at 1, has no leading zero and has at most nine
    // digits maps to /dev/ttyS with one subtracted (COM123456789 gives ttyS123456788); absolute
    // paths stay as they are, and any other name goes under /dev unchanged, including com1, COM0,
    // COM01 and a ten-digit number.
    const std::pair<const char*, const char*> cases[] = {
        {"COM1", "/dev/ttyS0"}, {"COM3", "/dev/ttyS2"}, {"COM12", "/dev/ttyS11"},
        {"COM123456789", "/dev/ttyS123456788"}, {"/dev/pts/7", "/dev/pts/7"}, {"ttyUSB0", "/dev/ttyUSB0"},
        {"com1", "/dev/com1"}, {"COM0", "/dev/COM0"}, {"COM01", "/dev/COM01"}, {"COM", "/dev/COM"},
        {"COM1x", "/dev/COM1x"}, {"COM1234567890", "/dev/COM1234567890"},
    };
    for (const auto& [setting, device] : cases)
        EXPECT_EQ(SerialLink::devicePath(setting), device) << setting;
}

TEST(SerialLink, ReceiveLineDumpsAtMost2000Bytes)
{
    // Each byte appears as two upper-case hex digits followed by a space, and the line ends with
    // the total length.
    EXPECT_EQ(SerialLink::receiveLogLine(QByteArray::fromHex("7f0aff")), "(V60E4) ==> data recv ==7F 0A FF ,len=3");
    // With 2500 bytes only the first 2000 are dumped, yet len still reports 2500.
    const QString line = SerialLink::receiveLogLine(QByteArray(2500, '\x01'));
    EXPECT_EQ(line.count("01 "), 2000);
    EXPECT_TRUE(line.endsWith(",len=2500"));
}

TEST(SerialLink, AsksTheBoardPeriodicallyAndPassesOnEveryByte)
{
    Pty pty;
    ASSERT_FALSE(pty.slavePath().isEmpty());
    QByteArray received;
    // The last argument sets a 50 ms request period, so two requests arrive well inside read's 10
    // s timeout.
    SerialLink link(pty.slavePath(), [&](const QByteArray& bytes) { received += bytes; }, nullptr,
                    std::chrono::milliseconds(50));
    ASSERT_TRUE(link.isOpen());

    const QByteArray request = QByteArray::fromHex("7F0999A2B3C402FFA0A05CCF01");
    // The request is a fixed frame, compared byte for byte.
    EXPECT_EQ(SerialLink::queryMacRequest(), request);
    EXPECT_EQ(pty.read(2 * request.size()), request + request);

    const QByteArray answer = QByteArray::fromHex("7F1399A2B3C402FFA0A100AABBCCDDEEFF0102030400CF");
    // The answer is split across two writes; the handler must still see every byte in order,
    // whatever chunks they arrive in.
    pty.write(answer.left(5));
    pty.write(answer.mid(5));
    EXPECT_TRUE(corvane::test::waitFor([&] { return received == answer; }));
}

TEST(SerialLink, WriterStopsPromptlyAndRaisesNothingAfterwards)
{
    // With a 10 s period no request is due before requestStop, so a stop within 5 s shows the
    // writer does not sleep out its period.
    MyThread thread(nullptr, std::chrono::seconds(10));
    QSignalSpy spy(&thread, &MyThread::writeData_signal);
    thread.start();
    QElapsedTimer clock;
    clock.start();
    thread.requestStop();
    ASSERT_TRUE(thread.wait(5000));
    EXPECT_LT(clock.elapsed(), 5000);
    // Queued emissions would be delivered here, so a count of zero also covers signals raised just
    // before the stop.
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);
}

// Waits until the writer has raised n more requests and the window has passed them on.
void waitForTicks(SerialLink& link, int n)
{
    // Counted on this thread (the receiver's), so nothing writes to the counter once this returns.
    int ticks = 0;
    // counter is the connection's context object, so the connection is dropped when counter goes
    // out of scope at return.
    QObject counter;
    QObject::connect(link.writerThread(), &MyThread::writeData_signal, &counter, [&] { ++ticks; });
    const bool raised = corvane::test::waitFor([&] { return ticks >= n; });
    // One more pass delivers any emission that is already queued before the result is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(raised);
}

// Points the port path (a link the test owns) at another device.
void pointAt(const QString& port, const QString& device)
{
    // Removing both a file or link and a folder clears whatever was at the path, including the
    // directory some tests create there so that the open fails.
    QFile::remove(port);
    QDir(port).removeRecursively();
    ASSERT_TRUE(QFile::link(device, port));
}

// The same frame that queryMacRequest returns in the test above.
const QByteArray kRequest = QByteArray::fromHex("7F0999A2B3C402FFA0A05CCF01");

TEST(SerialLink, PortThatWillNotOpenIsLoggedOnceHintedOnceAndUsedOnceItOpens)
{
    QTemporaryDir dir;
    const QString port = dir.path() + "/port";
    // Opening a directory fails with "Is a directory" whatever the process's rights.
    ASSERT_TRUE(QDir().mkpath(port)); // cannot be opened, even by root
    corvane::test::DebugCapture debug;
    // No handler and a 20 ms period: four requests are raised while the port stays unusable, yet
    // there is one log line and one fault signal.
    SerialLink link(port, {}, nullptr, std::chrono::milliseconds(20));
    QSignalSpy faults(&link, &SerialLink::signal_serialFault);
    EXPECT_FALSE(link.isOpen());
    waitForTicks(link, 4);
    EXPECT_EQ(debug.count("(V60E4) ==>open com failed: " + port + ": Is a directory"), 1);
    ASSERT_EQ(faults.count(), 1);
    // The fault signal carries the port and then the error text.
    EXPECT_EQ(faults.at(0).at(0).toString(), port);
    EXPECT_EQ(faults.at(0).at(1).toString(), port + ": Is a directory");

    // The adapter appears (or the group is fixed): no restart needed.
    Pty pty;
    // Repointing the path lets a later attempt open it; reading one request proves the link opened
    // and wrote.
    pointAt(port, pty.slavePath());
    EXPECT_EQ(pty.read(kRequest.size()), kRequest);
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(debug.count("(V60E4) ==>open com success: " + port), 1);
    // Opening the port raises no second fault.
    EXPECT_EQ(faults.count(), 1);
}

TEST(SerialLink, PortTakenOverFromAnotherCopyIsHintedOnlyWhenTheNextTryFailsToo)
{
    struct Case {
        const char* what;
        bool freedBeforeTheNextTry;
        int hints;
    };
    for (const Case& c : {Case{"the other copy let go meanwhile", true, 0}, Case{"the port stays unusable", false, 1}}) {
        QTemporaryDir dir;
        const QString port = dir.path() + "/port";
        ASSERT_TRUE(QDir().mkpath(port)); // held elsewhere: cannot be opened, even by root
        corvane::test::DebugCapture debug;
        // A period long enough for the path to change before the next try.
        SerialLink link(port, {}, nullptr, std::chrono::milliseconds(2000), 1);
        QSignalSpy faults(&link, &SerialLink::signal_serialFault);
        Pty pty;
        // When the path is freed, the second try opens the pty, so only the first failure is
        // logged and no hint is raised; otherwise the second failure brings the only hint and a
        // second log line.
        if (c.freedBeforeTheNextTry) {
            pointAt(port, pty.slavePath());
            // 30 s leaves room for the 2 s period and any delay of the retry.
            EXPECT_EQ(pty.read(kRequest.size(), 30000), kRequest) << c.what;
            QCoreApplication::processEvents();
        } else {
            EXPECT_TRUE(corvane::test::waitFor([&] { return faults.count() > 0; }, 30000)) << c.what;
        }
        EXPECT_EQ(faults.count(), c.hints) << c.what;
        EXPECT_EQ(debug.count("(V60E4) ==>open com failed: " + port + ": Is a directory"), c.freedBeforeTheNextTry ? 1 : 2)
            << c.what;
    }
}

TEST(SerialLink, HangUpClosesThePortAndANewDeviceAtTheSamePathIsUsed)
{
    QTemporaryDir dir;
    const QString port = dir.path() + "/port";
    auto first = std::make_unique<Pty>();
    pointAt(port, first->slavePath());
    corvane::test::DebugCapture debug;
    // Every change between open and unusable reaches the hub, queued to this thread.
    QStringList changes;
    QObject receiver;
    QObject::connect(&g_pubCom, &PUBComClass::signal_serialLineChanged, &receiver,
                     [&](QString device, bool open, QString reason) {
                         changes << device + (open ? " open" : " unusable: " + reason);
                     });
    // The constructor opens the port at once, so the first change recorded is "open".
    SerialLink link(port, {}, nullptr, std::chrono::milliseconds(20));
    ASSERT_TRUE(link.isOpen());
    EXPECT_EQ(first->read(kRequest.size()), kRequest);

    // The path first, so no tick can reach a pty that another program gets the number of.
    pointAt(port, dir.path() + "/absent");
    // Closing the master hangs up the slave the link holds; the link must notice this and close.
    first.reset();
    ASSERT_TRUE(corvane::test::waitFor([&] { return !link.isOpen(); }));
    const QString absent = "(V60E4) ==>open com failed: " + port + ": No such file or directory";
    ASSERT_TRUE(corvane::test::waitFor([&] { return debug.count(absent) >= 1; }));
    // Further ticks while the device is still absent must add no log lines.
    waitForTicks(link, 4);
    // Once for the hang-up, once for the device that is not there: no line per attempt.
    EXPECT_EQ(debug.count("(V60E4) ==>com closed"), 1);
    EXPECT_EQ(debug.count(absent), 1);

    Pty second;
    pointAt(port, second.slavePath());
    EXPECT_EQ(second.read(kRequest.size()), kRequest);
    EXPECT_TRUE(link.isOpen());
    // lastFault is empty again once the port is open.
    EXPECT_TRUE(link.lastFault().isEmpty());
    ASSERT_TRUE(corvane::test::waitFor([&] { return changes.size() >= 4; })) << changes.join('|').toStdString();
    // Exactly four changes: open, hung up, absent, open again; repeated failures with the same
    // reason add no change.
    ASSERT_EQ(changes.size(), 4) << changes.join('|').toStdString();
    EXPECT_EQ(changes[0], port + " open");
    EXPECT_TRUE(changes[1].startsWith(port + " unusable: " + port + ": ")) << changes[1].toStdString(); // hung up, or an I/O error
    EXPECT_EQ(changes[2], port + " unusable: " + port + ": No such file or directory");
    EXPECT_EQ(changes[3], port + " open");
}

TEST(SerialLink, FloodReachesTheHandlerWholeInOrderAndInBoundedChunks)
{
    Pty pty;
    corvane::test::DebugCapture debug; // keeps the hex dumps out of the test's output
    QByteArray received;
    int largestChunk = 0;
    // No period argument, so the link's default period applies.
    SerialLink link(pty.slavePath(), [&](const QByteArray& bytes) {
        received += bytes;
        largestChunk = std::max(largestChunk, int(bytes.size()));
    });
    ASSERT_TRUE(link.isOpen());
    // 1 MiB of a byte pattern; the i / 251 term shifts it, so bytes 256 apart differ and a
    // dropped, doubled or reordered chunk breaks the comparison.
    QByteArray flood(1024 * 1024, Qt::Uninitialized);
    for (int i = 0; i < flood.size(); ++i)
        flood[i] = char(i * 7 + i / 251);
    // The board writes from its own thread because the pty buffer fills long before 1 MiB and a
    // blocking write waits until the link reads.
    std::thread board([&] {
        for (int done = 0; done < flood.size();) {
            const ssize_t put = ::write(pty.master(), flood.constData() + done, flood.size() - done);
            // A failed write ends the thread early; the size check below then fails.
            if (put <= 0)
                return;
            done += int(put);
        }
    });
    // 120 s leaves room for the whole mebibyte to pass through the pty.
    const bool all = corvane::test::waitFor([&] { return received.size() >= flood.size(); }, 120000);
    board.join();
    ASSERT_TRUE(all) << received.size();
    EXPECT_TRUE(received == flood);
    // Each call to the handler carries at most 128 KiB.
    EXPECT_LE(largestChunk, 128 * 1024);
}

} // namespace
