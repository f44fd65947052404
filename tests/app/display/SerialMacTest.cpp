#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "AssistantHostFinder.h"
#include "CommandCell.h"
#include "DebugCapture.h"
#include "DesktopFixtures.h"
#include "FakeDisplay.h"
#include "SerialLink.h"
#include "SerialMacIntake.h"

using namespace corvane::test;

namespace {

QByteArray frame(std::uint16_t code, const QByteArray& data)
{
    CommandCell cell(code);
    cell.setData(data);
    return cell.fullCmd();
}

// The board's side of a pty pair; the link opens the other side as its serial port.
struct Board {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    Board() { grantpt(master), unlockpt(master); }
    ~Board() { ::close(master); }
    QString port() const { return QString::fromLocal8Bit(ptsname(master)); }
    void send(const QByteArray& bytes) const { ASSERT_EQ(::write(master, bytes.constData(), bytes.size()), bytes.size()); }
};

class SerialMacTest : public testing::Test {
protected:
    FakeDisplay display;
    AssistantHostFinder finder{0, QString(), "127.0.0.1", display.udpPort(), {}, options()};
    Board board;
    DebugCapture debug;

    static AssistantHostFinder::Options options()
    {
        AssistantHostFinder::Options o;
        o.udpPort = 0; // any free port: the fixed one belongs to the program
        o.broadcastSubnets = false;
        o.timings.macPollInterval = std::chrono::milliseconds(20);
        o.timings.broadcastInterval = std::chrono::milliseconds(50);
        return o;
    }
};

TEST_F(SerialMacTest, ReplyOverTheSerialLineArmsDiscovery)
{
    SerialLink link(board.port(), [this](const QByteArray& bytes) { feedSerialBytes(finder, bytes); });
    ASSERT_TRUE(link.isOpen());
    finder.startBroadcast();

    const QByteArray mac = QByteArray::fromHex("0A1B2C3D4E5F");
    const QByteArray reply = frame(QueryMacReply, mac + QByteArray(4, 0));
    // Other traffic first, and the reply split over two reads.
    board.send(frame(OpenApp, "Editor") + reply.left(5));
    board.send(reply.mid(5));

    ASSERT_TRUE(waitFor([this] { return finder.foundHost(); }));
    EXPECT_EQ(finder.macText(), "10:27:44:61:78:95");
    EXPECT_TRUE(debug.waitCount("(V60E4) Found mac :10:27:44:61:78:95", 1));
    // The pty may deliver the two writes in one read or two.
    EXPECT_GE(debug.count("(V60E4) ==> data recv =="), 1);

    // The broadcast now carries the learned MAC to the display.
    ASSERT_TRUE(display.waitUdpCells(1));
    const auto cells = display.udpCells();
    EXPECT_EQ(cells.back()->code(), FindHost);
    EXPECT_TRUE(cells.back()->data().startsWith(mac));
    finder.stopBroadcast();
}

TEST_F(SerialMacTest, RepliesOfTheWrongSizeAndOtherCodesChangeNothing)
{
    const QByteArray good = frame(QueryMacReply, QByteArray::fromHex("0102030405060708090A"));
    feedSerialBytes(finder, frame(QueryMacReply, QByteArray(9, 1)) + frame(OpenApp, "x"));
    EXPECT_FALSE(finder.foundHost());
    feedSerialBytes(finder, good + frame(QueryMacReply, QByteArray::fromHex("AABBCCDDEEFF00000000")));
    EXPECT_TRUE(finder.foundHost());
    EXPECT_EQ(finder.macText(), "170:187:204:221:238:255");
}

} // namespace
