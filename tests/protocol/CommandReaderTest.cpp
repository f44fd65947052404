/*
 * Drives CommandReader, the incremental frame parser, with streams fed one byte at a time or in
 * blocks, and checks which frames end up queued and which state the parser stops in. As the
 * per-byte test shows, state 0 waits for a start byte and 1 holds the start. State 2 lasts from
 * the length byte through the first five signature bytes, 3 covers the last signature byte and the
 * code and fields, and 4 waits for the end byte. takeCell returns queued cells in order, returns
 * null when none are pending, and may be called on a thread other than the one feeding. Bulk and
 * byte-wise feeding must agree on every input, including any split of a stream.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "BigEndian.h"
#include "CommandReader.h"
#include "FrameHex.h"

namespace {

enum class Feed { ByteByByte, Bulk };

// Bulk passes the whole buffer to putBytes in one call; ByteByByte calls putByte for each byte, so
// both entry points are exercised with the same input.
void feed(CommandReader& reader, const QByteArray& bytes, Feed how)
{
    if (how == Feed::Bulk) {
        reader.putBytes(bytes.constData(), std::size_t(bytes.size()));
        return;
    }
    for (char c : bytes)
        reader.putByte(std::uint8_t(c));
}

// Takes cells while pendingCount reports some, and stops early if takeCell returns null anyway.
// Each frame is returned as hex for readable comparison.
std::vector<std::string> drain(CommandReader& reader)
{
    std::vector<std::string> frames;
    while (reader.pendingCount() > 0) {
        CommandCellPtr cell = reader.takeCell();
        if (!cell)
            break;
        frames.push_back(hexOf(cell->fullCmd()));
    }
    return frames;
}

// Status is left at 0; only value and data are set.
QByteArray encode(std::uint16_t code, const QByteArray& data = {}, std::uint16_t value = 0)
{
    CommandCell cell(code);
    cell.setValue(value);
    cell.setData(data);
    return cell.fullCmd();
}

// Two good frames, placed after damaged input to show whether the parser has recovered.
const QByteArray kAccent = hexBytes("7F 09 99 A2 B3 C4 02 FF D0 00 8C CF");
const QByteArray kHeartbeat = hexBytes("7F 0D 99 A2 B3 C4 02 FF FF 00 00 00 00 01 C0 CF");

// endState defaults to 0, meaning the parser is back to waiting for a start byte.
struct ReaderCase {
    const char* name;
    QByteArray input;
    std::vector<QByteArray> frames; // queued, in order
    int endState = 0;
};

std::vector<ReaderCase> readerCases()
{
    // 100 data bytes reach length 111, the largest accepted. One more byte gives 112, which the
    // parser rejects.
    const QByteArray longest = encode(ItemIcon, QByteArray(100, 0x11)); // length 111
    const QByteArray tooLong = encode(ItemIcon, QByteArray(101, 0x11)); // length 112
    const QByteArray shortest = hexBytes("7F 08 99 A2 B3 C4 02 FF D0 00 CF");
    const QByteArray wrongChecksum = hexBytes("7F 09 99 A2 B3 C4 02 FF D0 00 00 CF");
    // The data holds start and end bytes, so the frame is read whole only if the length, not a
    // scan for markers, decides where it ends.
    const QByteArray withMarkers = encode(OpenApp, hexBytes("7F CF 7F 09"));
    const QByteArray noEnd = kAccent.left(11);
    // A byte arriving where the parser expects the length or signature is never taken as a new
    // start. So a doubled 0x7F, a bad signature or a bad end byte drops what was collected, and a
    // frame that follows directly is lost too. Unknown codes and code 0 are dropped, but a wrong
    // checksum is still queued.
    return {
        {"OneFrame", kAccent, {kAccent}},
        {"NoiseAroundAndBetween", hexBytes("00 FF 13") + kAccent + hexBytes("CF 99") + kHeartbeat + hexBytes("02"),
         {kAccent, kHeartbeat}},
        {"StartAndEndBytesInsideData", withMarkers, {withMarkers}},
        {"DoubleStartLosesTheFrame", hexBytes("7F") + kAccent, {}},
        {"DoubleStartThenNextFrameRead", hexBytes("7F") + kAccent + kHeartbeat, {kHeartbeat}},
        {"Length7Resets", hexBytes("7F 07 99 A2 B3 C4 02 FF D0 00 CF") + kAccent, {kAccent}},
        {"Length8Accepted", shortest, {shortest}},
        {"Length111Accepted", longest, {longest}},
        {"Length112Resets", tooLong + kAccent, {kAccent}},
        // The six collected bytes are dropped, never rescanned for a start byte.
        {"BadSignatureNotRescanned", hexBytes("7F 09") + kAccent, {}},
        {"BadSixthSignatureByteNotAStart", hexBytes("7F 09 99 A2 B3 C4 02") + kAccent, {}},
        {"BadSignatureThenFrame", hexBytes("7F 09 99 A2 B3 C4 02 00") + kAccent, {kAccent}},
        {"BadEndThenFrame", noEnd + hexBytes("00") + kAccent, {kAccent}},
        {"BadEndByteIsNotAStart", noEnd + kAccent, {}},
        {"WrongChecksumQueued", wrongChecksum, {wrongChecksum}},
        {"UnknownCodeDropped", hexBytes("7F 09 99 A2 B3 C4 02 FF 12 34 F0 CF") + kAccent, {kAccent}},
        {"CodeZeroDropped", hexBytes("7F 08 99 A2 B3 C4 02 FF 00 00 CF") + kAccent, {kAccent}},
        {"TrailingByte", kAccent + hexBytes("01"), {kAccent}},
        {"StopsInSignature", kAccent.left(7), {}, 2},
        {"StopsInBody", kAccent.left(10), {}, 3},
        {"StopsBeforeEnd", noEnd, {}, 4},
    };
}

// Every reader case runs under both feeding modes.
class ReaderCases : public testing::TestWithParam<std::tuple<ReaderCase, Feed>> {};

TEST_P(ReaderCases, QueuesExactlyTheGoodFrames)
{
    const auto& [c, how] = GetParam();
    CommandReader reader;
    feed(reader, c.input, how);
    std::vector<std::string> expected;
    for (const QByteArray& f : c.frames)
        expected.push_back(hexOf(f));
    EXPECT_EQ(drain(reader), expected);
    // A frame cut off part-way must leave the parser mid-frame, at 2, 3 or 4, rather than reset.
    EXPECT_EQ(reader.state(), c.endState);
    // After draining, takeCell must return null rather than repeat a cell.
    EXPECT_FALSE(reader.takeCell());
}

INSTANTIATE_TEST_SUITE_P(Streams, ReaderCases,
                         testing::Combine(testing::ValuesIn(readerCases()),
                                          testing::Values(Feed::ByteByByte, Feed::Bulk)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) == Feed::Bulk ? "_Bulk" : "_ByteByByte");
                         });

TEST(CommandReader, StateAfterEachByte)
{
    const struct {
        const char* hex;
        std::vector<int> states;
    } cases[] = {
        {"7F 09 99 A2 B3 C4 02 FF D0 00 8C CF", {1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 0}},
        {"7F 09 00 A2 B3 C4 02 FF", {1, 2, 2, 2, 2, 2, 2, 0}}, // wrong signature noticed at its sixth byte
        {"7F 70 7F 6F", {1, 0, 1, 2}},
    };
    for (const auto& c : cases) {
        CommandReader reader;
        std::vector<int> states;
        for (char b : hexBytes(c.hex)) {
            reader.putByte(std::uint8_t(b));
            states.push_back(reader.state());
        }
        EXPECT_EQ(states, c.states) << c.hex;
    }
}

TEST(CommandReader, AnySplitGivesTheSameCells)
{
    const QByteArray stream = kAccent + kHeartbeat;
    const std::vector<std::string> expected = {hexOf(kAccent), hexOf(kHeartbeat)};
    // Every pair of cut points i ≤ j is tried, including empty pieces. The frames must come out
    // the same whichever call boundaries the bytes cross.
    for (int i = 0; i <= stream.size(); ++i) {
        for (int j = i; j <= stream.size(); ++j) {
            CommandReader reader;
            feed(reader, stream.left(i), Feed::Bulk);
            feed(reader, stream.mid(i, j - i), Feed::Bulk);
            feed(reader, stream.mid(j), Feed::Bulk);
            EXPECT_EQ(drain(reader), expected) << "cuts at " << i << " and " << j;
        }
    }
}

// Streams of good, damaged, cut and fake frames among noise.
QByteArray randomStream(std::mt19937& rng, int size)
{
    const auto& table = commandTable();
    // pick draws a number in 0..n-1 from the seeded generator, so every stream can be reproduced
    // from its seed.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto bytes = [&](int n) {
        QByteArray b(n, Qt::Uninitialized);
        const char special[] = {char(0x7F), char(0xCF), char(0x99), char(0x09)};
        for (auto& c : b)
            c = pick(4) == 0 ? special[pick(4)] : char(rng());
        return b;
    };
    QByteArray stream;
    while (stream.size() < size) {
        CommandCell cell(table[std::size_t(pick(int(table.size())))].code);
        cell.setStatus(std::uint8_t(rng()));
        cell.setValue(std::uint16_t(rng()));
        cell.setData(bytes(pick(100)));
        QByteArray frame = cell.fullCmd();
        // Of six outcomes, one overwrites a byte, one truncates the frame, one randomises the
        // length byte and one replaces the frame with up to 11 noise bytes. The other two leave
        // the frame intact.
        switch (pick(6)) {
        case 0:
            frame[pick(frame.size())] = char(rng());
            break;
        case 1:
            frame.truncate(pick(frame.size()));
            break;
        case 2:
            frame[1] = char(rng());
            break;
        case 3:
            frame = bytes(pick(12));
            break;
        default:
            break;
        }
        stream += frame;
    }
    return stream;
}

TEST(CommandReader, BulkFeedingMatchesByteFeedingOnRandomStreams)
{
    std::size_t decoded = 0;
    // Uses 200 seeded streams of at least 3000 bytes each, fed in pieces of 0 to 129 bytes. After
    // each piece both readers must be in the same state and hold the same frames.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 rng(seed);
        const QByteArray stream = randomStream(rng, 3000);
        CommandReader byByte, bulk;
        for (int pos = 0; pos < stream.size();) {
            const int piece = std::min(int(rng() % 130), int(stream.size()) - pos);
            const QByteArray part = stream.mid(pos, piece);
            pos += piece;
            feed(byByte, part, Feed::ByteByByte);
            feed(bulk, part, Feed::Bulk);
            ASSERT_EQ(bulk.state(), byByte.state()) << "seed " << seed << " at " << pos;
            const auto expected = drain(byByte);
            ASSERT_EQ(drain(bulk), expected) << "seed " << seed << " at " << pos;
            decoded += expected.size();
        }
    }
    // Guards against streams so damaged that the comparison only ever compares empty queues.
    EXPECT_GT(decoded, 1000u); // the streams do exercise decoding
}

TEST(CommandReader, CellsCanBeTakenOnAnotherThread)
{
    constexpr int kFrames = 20000;
    CommandReader reader;
    // Each frame carries its index in its data, so the taking thread can check that none is lost,
    // duplicated or reordered across threads.
    std::thread feeder([&] {
        for (int i = 0; i < kFrames; ++i) {
            const QByteArray frame = encode(Heartbeat, toBigEndian32(std::uint32_t(i)));
            reader.putBytes(frame.constData(), std::size_t(frame.size()));
        }
    });
    // The deadline turns a lost frame into a failure instead of an endless loop; yield lets the
    // feeder run while the queue is empty.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int next = 0;
    while (next < kFrames && std::chrono::steady_clock::now() < deadline) {
        if (CommandCellPtr cell = reader.takeCell()) {
            ASSERT_EQ(fromBigEndian32(cell->data().constData()), std::uint32_t(next));
            ++next;
        } else {
            std::this_thread::yield();
        }
    }
    feeder.join();
    EXPECT_EQ(next, kFrames);
    EXPECT_EQ(reader.pendingCount(), 0u);
}

} // namespace
