/*
 * Drives the display engine over loopback as a PC would. Discovery is tested with a plain UDP
 * socket that sends FindHost cells. The other tests use FakePc, which connects over TCP, writes
 * cells and collects every cell the engine sends back. Each step waits for a fixture event line or
 * takes a reply from FakePc, so the engine has acted on one message before the next is checked.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include "BigEndian.h"
#include "Command.h"
#include "CommandReader.h"
#include "DisplayEngine.h"
#include "DisplayEngineFixture.h"
#include "InfoRequests.h"

namespace {
using namespace display_sim_test;

// The icon is built in memory at 48x48 so the test can match the size in the engine's "published"
// line; the QBuffer writes straight into bytes.
QByteArray pngIcon()
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The PC's side of the link, reading with the PC's own frame reader.
class FakePc {
public:
    explicit FakePc(std::uint16_t port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        // Bytes can arrive split or bundled. The reader keeps partial cells, and the loop drains
        // every complete one, so received holds cells in arrival order.
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            const QByteArray bytes = socket.readAll();
            reader.putBytes(bytes.constData(), std::size_t(bytes.size()));
            while (CommandCellPtr cell = reader.takeCell())
                received.push_back(cell);
        });
    }

    // The Command spreads data over as many cells as it needs. They are written in order, so the
    // engine sees the same cell sequence a PC would send.
    void send(std::uint16_t code, int value = 0, const QByteArray& data = {})
    {
        Command command(code);
        command.setValue(value);
        command.setData(data);
        for (CommandCell& cell : command.cells())
            socket.write(cell.fullCmd());
    }

    // makeReply ties the answer to the request it answers and sets the status; only the data is
    // added here.
    void reply(const CommandCell& request, std::uint8_t status, const QByteArray& data)
    {
        CommandCell answer = request.makeReply(status);
        answer.setData(data);
        socket.write(answer.fullCmd());
    }

    // The first received cell with this code not taken before.
    CommandCellPtr take(std::uint16_t code)
    {
        // Waits up to kTimeoutMs and returns a null pointer if no such cell comes, which callers
        // catch with ASSERT_TRUE. The match is erased, so taking the same code twice needs two
        // cells. Returning straight after erase means the invalidated iterator is never used.
        CommandCellPtr found;
        (void)QTest::qWaitFor([&] {
            for (auto it = received.begin(); it != received.end(); ++it)
                if ((*it)->code() == code) {
                    found = *it;
                    received.erase(it);
                    return true;
                }
            return false;
        }, kTimeoutMs);
        return found;
    }

    QTcpSocket socket;
    CommandReader reader;
    std::vector<CommandCellPtr> received;
};

} // namespace

TEST_F(DisplayEngineTest, AnswersFindHostOnlyForItsOwnMac)
{
    QUdpSocket pc;
    // Port 0 lets the system pick a free port for the PC's socket.
    ASSERT_TRUE(pc.bind(QHostAddress(QHostAddress::LocalHost), 0));
    auto findHost = [&](const QByteArray& mac) {
        CommandCell cell(FindHost);
        cell.setData(mac);
        pc.writeDatagram(cell.fullCmd(), QHostAddress::LocalHost, engine->udpPort());
    };

    // The foreign MAC is sent first, and its "ignored" line is awaited before the real request
    // goes out. An answer to it would therefore be queued ahead of the real reply, and the check
    // below would then find a second datagram.
    findHost(QByteArray::fromHex("0A0B0C0D0E0F"));
    ASSERT_TRUE(waitForLine("discovery FindHost for mac 0A:0B:0C:0D:0E:0F ignored"));
    findHost(kMac);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pc.hasPendingDatagrams(); }, kTimeoutMs));
    const QByteArray datagram = pc.receiveDatagram().data();
    EXPECT_FALSE(pc.hasPendingDatagrams()); // nothing came for the other MAC
    const CommandCellPtr reply = CommandCell::fromFullCmd(datagram);
    EXPECT_EQ(reply->code(), FindHostReply);
    EXPECT_EQ(reply->data(), QByteArray::fromHex("7F000001") + toBigEndian32(engine->tcpPort()));
}

TEST_F(DisplayEngineTest, RebuildsTheLauncherAndAcknowledgesEveryItemMessage)
{
    FakePc pc(engine->tcpPort());
    ASSERT_TRUE(waitForLine("link connected from 127.0.0.1"));
    // The spy starts after the link is up, so it counts only the changes made by this list.
    QSignalSpy changed(engine.get(), &DisplayEngine::launcherChanged);

    const QByteArray icon = pngIcon();
    // The list announces two items. Each ItemBegin and ItemEnd carries the same count and name.
    // The second item's icon is plain text, which the engine still lists but warns about.
    pc.send(ItemsBegin, 2);
    pc.send(ItemBegin, cellCount(icon), "Home");
    pc.send(ItemIcon, 0, icon);
    pc.send(ItemEnd, cellCount(icon), "Home");
    pc.send(ItemBegin, 0, "Broken");
    pc.send(ItemIcon, 0, "not a picture");
    pc.send(ItemEnd, 0, "Broken");
    pc.send(ItemsEnd, 2);

    ASSERT_TRUE(waitForLine("launcher 2 items: \"Home\", \"Broken\""));
    EXPECT_TRUE(lines.contains(QStringLiteral("published \"Home\" with PNG icon 48x48, %1 bytes").arg(icon.size())));
    EXPECT_TRUE(lines.contains("warning icon of \"Broken\" is not a valid PNG"));
    EXPECT_EQ(changed.count(), 2);
    // Every item message must be acknowledged with its own reply code; a missing one makes take
    // time out and return null.
    for (std::uint16_t ack : {ItemsBeginReply, ItemBeginReply, ItemIconReply, ItemEndReply, ItemsEndReply})
        EXPECT_TRUE(pc.take(ack)) << commandName(ack);

    pc.send(RemoveItem, 1, "Broken");
    ASSERT_TRUE(waitForLine("removed \"Broken\""));
    EXPECT_EQ(engine->launcher().fullNames(), QStringList({"Home"}));
    EXPECT_TRUE(pc.take(RemoveItemReply));
}

// Checks the requests the display starts: open, every information request, sleep, and the
// heartbeat echo.
TEST_F(DisplayEngineTest, AsksThePcAndDecodesItsAnswers)
{
    FakePc pc(engine->tcpPort());
    ASSERT_TRUE(waitForLine("link connected"));

    // Once a PC is connected, openApp sends an OpenApp cell carrying the name; the reply echoes
    // that name with status 0.
    ASSERT_TRUE(engine->openApp("Home"));
    const CommandCellPtr open = pc.take(OpenApp);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->data(), "Home");
    pc.reply(*open, 0, open->data());
    EXPECT_TRUE(waitForLine("open \"Home\" answered status 0"));

    QSignalSpy answers(engine.get(), &DisplayEngine::infoAnswered);
    ASSERT_TRUE(engine->requestAllInfo());
    // requestAllInfo sends one request for each entry of infoRequests(). Each is answered in turn:
    // GetCpuName with text, every other code with the 32-bit value 5, which the engine decodes
    // with its unit, such as "5 %" for memory use.
    for (const InfoRequest& request : infoRequests()) {
        const CommandCellPtr asked = pc.take(request.code);
        ASSERT_TRUE(asked) << commandName(request.code);
        pc.reply(*asked, 0, request.code == GetCpuName ? QByteArray("Test CPU") : toBigEndian32(5));
    }
    // One infoAnswered signal per request means every answer has been decoded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count() == int(infoRequests().size()); }, kTimeoutMs));
    EXPECT_TRUE(lines.contains("info GetCpuName: Test CPU"));
    EXPECT_TRUE(lines.contains("info GetMemoryUsage: 5 %"));

    ASSERT_TRUE(engine->requestSleep());
    const CommandCellPtr sleep = pc.take(SleepPc);
    ASSERT_TRUE(sleep);
    // A status of 1 on the sleep reply is logged as the refusal text.
    pc.reply(*sleep, 1, {});
    EXPECT_TRUE(waitForLine("sleep answered status 1: sleep could not be started"));

    // The engine answers a heartbeat by echoing its data unchanged.
    pc.send(Heartbeat, 0, toBigEndian32(7));
    const CommandCellPtr beat = pc.take(HeartbeatReply);
    ASSERT_TRUE(beat);
    EXPECT_EQ(beat->data(), toBigEndian32(7));
}

TEST_F(DisplayEngineTest, DroppedLinkCanBeReopened)
{
    // With no PC connected, openApp returns false instead of sending anything.
    EXPECT_FALSE(engine->openApp("nobody")); // no PC yet
    auto pc = std::make_unique<FakePc>(engine->tcpPort());
    ASSERT_TRUE(waitForLine("link connected"));
    // The spy on the PC's own socket sees the engine close its end.
    QSignalSpy gone(&pc->socket, &QTcpSocket::disconnected);
    ASSERT_TRUE(engine->dropLink());
    ASSERT_TRUE(gone.wait(kTimeoutMs));
    EXPECT_FALSE(engine->isConnected());

    // Clearing the lines makes the next wait match only the new connection's line, not the one
    // already collected.
    lines.clear();
    pc = std::make_unique<FakePc>(engine->tcpPort());
    ASSERT_TRUE(waitForLine("link connected"));
    EXPECT_TRUE(engine->openApp("again"));
    EXPECT_TRUE(pc->take(OpenApp));
}
