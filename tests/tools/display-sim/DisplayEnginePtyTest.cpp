/*
 * Checks that the engine, with its serial line on a pty, answers the PC's QueryMac request on that
 * pty. Overriding withPty makes the fixture open a pty. The test opens the pty's other end, writes
 * the raw request bytes, and feeds what comes back into a CommandReader until one whole cell is
 * pending. It then checks that reply and the engine's event line.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include "CommandReader.h"
#include "DisplayEngineFixture.h"

using namespace display_sim_test;

namespace {

class DisplayEnginePtyTest : public DisplayEngineTest {
protected:
    bool withPty() const override { return true; }
};

TEST_F(DisplayEnginePtyTest, AnswersQueryMacOnThePtyAsTheBoardDoes)
{
    // O_NONBLOCK makes read return at once when nothing has come yet, so qWaitFor keeps the event
    // loop running and the engine can write its answer.
    const int fd = ::open(engine->ptyPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    // The PC's request, with its fixed checksum byte and trailing extra byte.
    const QByteArray request = QByteArray::fromHex("7F0999A2B3C402FFA0A05CCF01");
    ASSERT_EQ(::write(fd, request.constData(), size_t(request.size())), request.size());

    CommandReader reader;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            reader.putBytes(buffer, std::size_t(n));
        return reader.pendingCount() > 0;
    }, kTimeoutMs));
    ::close(fd);
    const CommandCellPtr reply = reader.takeCell();
    EXPECT_EQ(reply->code(), QueryMacReply);
    EXPECT_EQ(reply->status(), 0);
    // The reply data is the six-byte MAC followed by four zero bytes.
    EXPECT_EQ(reply->data(), kMac + QByteArray(4, '\0'));
    EXPECT_TRUE(waitForLine("serial QueryMac answered with mac 00:11:22:33:44:55"));
}

} // namespace
