/*
 * Checks CommandCell, the codec for one protocol frame, against byte-exact frames and against the
 * command table. As the table test asserts, a frame is a start byte 0x7F, a length byte, a
 * six-byte signature, a big-endian 16-bit code, the fields the code's attributes enable, and an
 * end byte 0xCF, so its size is the length byte plus 3. Encoding goes through the setters and then
 * fullCmd. Decoding goes through fromFullCmd, which returns a handle that is tested for truth and
 * used through ->, or throws. The tests also pin that fullCmd caches its first result, that
 * checksums are kept but not verified, and that makeReply maps a request to the table code right
 * after it.
 */
#include <gtest/gtest.h>

#include "BigEndian.h"
#include "CommandCell.h"
#include "FrameHex.h"

namespace {

// One known frame: the fields to set on a new cell, and the hex of the whole frame they must give.
// Both directions are checked against it.
struct FrameVector {
    const char* name;
    std::uint16_t code;
    std::uint8_t status;
    std::uint16_t value;
    QByteArray data;
    const char* hex;
};

// Frames as the display sends and expects them.
const FrameVector kVectors[] = {
    {"GetAccentColor", GetAccentColor, 0, 0, {}, "7F 09 99 A2 B3 C4 02 FF D0 00 8C CF"},
    {"HeartbeatCounter1", Heartbeat, 0, 0, toBigEndian32(1), "7F 0D 99 A2 B3 C4 02 FF FF 00 00 00 00 01 C0 CF"},
    {"ItemsBeginValue3", ItemsBegin, 0, 3, {}, "7F 0B 99 A2 B3 C4 02 FF AB A0 00 03 0C CF"},
    {"OpenAppReplyAbc", OpenAppReply, 0, 0, "abc", "7F 0D 99 A2 B3 C4 02 FF A1 A1 00 61 62 63 28 CF"},
    {"SleepPcReplyStatus1", SleepPcReply, 1, 0, {}, "7F 0A 99 A2 B3 C4 02 FF D1 01 01 90 CF"},
};

// Parameterised over kVectors; the name field becomes each test's suffix through the lambda given
// at instantiation.
class FrameVectors : public testing::TestWithParam<FrameVector> {};

TEST_P(FrameVectors, EncodeGivesTheVector)
{
    const FrameVector& v = GetParam();
    CommandCell cell(v.code);
    cell.setStatus(v.status);
    cell.setValue(v.value);
    cell.setData(v.data);
    const QByteArray expected = hexBytes(v.hex);
    // The frame is compared as hex strings so a failure prints readable bytes. For GetAccentColor
    // the expected frame is 12 bytes long, which is its length byte 0x09 plus 3.
    EXPECT_EQ(hexOf(cell.fullCmd()), hexOf(expected));
    // length() and checksum() must agree with byte 1 and the second-to-last byte of the frame they
    // produced.
    EXPECT_EQ(cell.length(), std::uint8_t(expected[1]));
    EXPECT_EQ(cell.checksum(), std::uint8_t(expected[expected.size() - 2]));
}

TEST_P(FrameVectors, DecodeGivesTheFieldsAndKeepsTheBytes)
{
    const FrameVector& v = GetParam();
    const QByteArray frame = hexBytes(v.hex);
    // Decoding must recover each field, and fullCmd on the decoded cell must return the received
    // bytes unchanged.
    auto cell = CommandCell::fromFullCmd(frame);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->code(), v.code);
    EXPECT_EQ(cell->length(), std::uint8_t(frame[1]));
    EXPECT_EQ(cell->status(), v.status);
    EXPECT_EQ(cell->value(), v.value);
    EXPECT_EQ(hexOf(cell->data()), hexOf(v.data));
    EXPECT_EQ(cell->checksum(), std::uint8_t(frame[frame.size() - 2]));
    EXPECT_EQ(hexOf(cell->fullCmd()), hexOf(frame));
}

INSTANTIATE_TEST_SUITE_P(Examples, FrameVectors, testing::ValuesIn(kVectors),
                         [](const auto& info) { return std::string(info.param.name); });

// A new cell has every field zeroed until a setter runs, and a default-constructed cell has the
// code NoCommand.
TEST(CommandCell, NewCellStartsEmpty)
{
    CommandCell cell(GetCpuName);
    EXPECT_EQ(cell.length(), 0);
    EXPECT_EQ(cell.status(), 0);
    EXPECT_EQ(cell.value(), 0);
    EXPECT_EQ(cell.checksum(), 0);
    EXPECT_TRUE(cell.data().isEmpty());
    EXPECT_EQ(CommandCell().code(), NoCommand);
}

// fromFullCmd gives invalid_argument for frames shorter than the 11 fixed bytes (start, length,
// signature, code, end) and for code 0x0000. It gives range_error for a code missing from the
// table. The 11-byte code-0 frame with length 8 shows that code 0 is refused even at the shortest
// legal size.
TEST(CommandCell, DecodeFailures)
{
    const struct {
        const char* hex;
        const char* error;
    } cases[] = {
        {"", "invalid_argument: Invalid full cmd!"},
        {"7F 07 99 A2 B3 C4 02 FF D0 00", "invalid_argument: Invalid full cmd!"},       // 10 bytes
        {"7F 08 99 A2 B3 C4 02 FF 00 00 CF", "invalid_argument: Invalid full cmd!"},    // code 0x0000
        {"7F 09 99 A2 B3 C4 02 FF 00 00 B3 CF", "invalid_argument: Invalid full cmd!"},
        {"7F 09 99 A2 B3 C4 02 FF 12 34 F0 CF", "range_error: Invalid command code!"},  // not in the table
        {"7F 09 99 A2 B3 C4 02 FF D0 FF 8B CF", "range_error: Invalid command code!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thrownBy([&] { CommandCell::fromFullCmd(hexBytes(c.hex)); }), c.error) << c.hex;
}

TEST(CommandCell, UnknownCodeCannotBeCreated)
{
    // The constructor and commandAttributes reject unknown codes with the same range_error, so a
    // cell can never hold a code outside the table.
    EXPECT_EQ(thrownBy([] { CommandCell cell(0x1234); }), "range_error: Invalid command code!");
    EXPECT_EQ(thrownBy([] { commandAttributes(0xD01E); }), "range_error: Invalid command code!");
}

TEST(CommandCell, WrongChecksumIsAcceptedAndKept)
{
    // The checksum byte 00 does not match the contents. Decoding neither checks nor recomputes it,
    // so the cell keeps it and re-encodes the received frame byte for byte.
    const QByteArray frame = hexBytes("7F 0D 99 A2 B3 C4 02 FF A1 A1 00 61 62 63 00 CF");
    auto cell = CommandCell::fromFullCmd(frame);
    EXPECT_EQ(cell->checksum(), 0x00);
    EXPECT_EQ(cell->data(), QByteArray("abc"));
    EXPECT_EQ(hexOf(cell->fullCmd()), hexOf(frame));
}

// Frames whose length byte disagrees with their code's fields must decode without reading past the end.
TEST(CommandCell, ShortOrInconsistentFramesStayInBounds)
{
    // Each frame is shorter than its code's fields need, or than its length byte claims. In the
    // third, length 0x6F would mean 114 bytes but only 14 arrive. Decoding still succeeds, and the
    // data can hold at most the bytes that lie between the fixed ones.
    const char* frames[] = {
        "7F 08 99 A2 B3 C4 02 FF AC A1 CF",          // ItemBeginReply: status, value and data missing
        "7F 08 99 A2 B3 C4 02 FF AB A0 CF",          // ItemsBegin: value missing
        "7F 6F 99 A2 B3 C4 02 FF A1 A1 00 61 62 CF", // OpenAppReply: length claims more data than sent
    };
    for (const char* hex : frames) {
        const QByteArray frame = hexBytes(hex);
        auto cell = CommandCell::fromFullCmd(frame);
        ASSERT_TRUE(cell) << hex;
        // 11 is the count of fixed bytes around the fields, so data can never exceed what the
        // frame physically holds.
        EXPECT_LE(cell->data().size(), frame.size() - 11) << hex;
        EXPECT_EQ(hexOf(cell->fullCmd()), hexOf(frame)) << hex;
    }
}

TEST(CommandCell, FirstEncodingIsKept)
{
    // fullCmd encodes once and keeps those bytes. setData and setStatus after that no longer
    // change the frame, and a copy inherits the cached bytes.
    CommandCell cell(OpenAppReply);
    cell.setData(QByteArray("abc"));
    const QByteArray first = cell.fullCmd();
    cell.setData(QByteArray("something else"));
    cell.setStatus(7);
    EXPECT_EQ(hexOf(cell.fullCmd()), hexOf(first));

    CommandCell copy = cell;
    EXPECT_EQ(hexOf(copy.fullCmd()), hexOf(first));
}

TEST(CommandCell, SetDataForms)
{
    // QString data is stored as UTF-8, so the five characters of "Café" become five bytes, with é
    // as C3 A9.
    CommandCell text(GetCpuNameReply);
    text.setData(QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(hexOf(text.data()), "43 61 66 C3 A9");

    CommandCell byte(GetOsVersionReply);
    // The uint8_t overload stores a single data byte. The length 0x0B is three bytes beyond the
    // base 8, one of which is that data byte.
    byte.setData(std::uint8_t(0x0A));
    EXPECT_EQ(hexOf(byte.fullCmd()), "7F 0B 99 A2 B3 C4 02 FF D0 05 00 0A 9D CF");
}

// Each table code with every field set: the frame carries exactly the fields its flags name,
// the length byte counts them, and the frame decodes back to the same fields.
TEST(CommandTable, EveryCodeEncodesWithItsFieldsAndRoundTrips)
{
    // Three data bytes, so a data field adds 3 to the expected length below.
    const QByteArray data("xyz");
    for (const CommandTableEntry& entry : commandTable()) {
        SCOPED_TRACE(testing::Message() << std::hex << entry.code);
        // commandAttributes must report exactly the flags stored in the table entry.
        const CommandAttributes a = commandAttributes(entry.code);
        EXPECT_EQ(std::tie(a.hasValue, a.hasData, a.hasChecksum, a.hasStatus),
                  std::tie(entry.attributes.hasValue, entry.attributes.hasData, entry.attributes.hasChecksum,
                           entry.attributes.hasStatus));

        CommandCell cell(entry.code);
        // Every field is set, so any field the code's flags do not name must be left out of the
        // frame by the encoder, not merely be zero.
        cell.setStatus(0x5A);
        cell.setValue(0x0102);
        cell.setData(data);
        const QByteArray frame = cell.fullCmd();
        // Worked case: a code with status, data and checksum but no value gives 8 + 1 + 0 + 3 + 1
        // = 13, in a 16-byte frame.
        const int expectedLength = 8 + a.hasStatus + 2 * a.hasValue + 3 * a.hasData + a.hasChecksum;
        EXPECT_EQ(std::uint8_t(frame[1]), expectedLength);
        EXPECT_EQ(frame.size(), expectedLength + 3);
        EXPECT_EQ(std::uint8_t(frame[0]), 0x7F);
        EXPECT_EQ(std::uint8_t(frame[frame.size() - 1]), 0xCF);
        EXPECT_EQ(hexOf(frame.mid(2, 6)), "99 A2 B3 C4 02 FF");
        // Bytes 8 and 9 hold the code with its high byte first.
        EXPECT_EQ(std::uint8_t(frame[8]) << 8 | std::uint8_t(frame[9]), entry.code);

        // NoCommand can be encoded, but decoding it is refused like any code 0 frame, so the round
        // trip stops here.
        if (entry.code == NoCommand) {
            EXPECT_EQ(thrownBy([&] { CommandCell::fromFullCmd(frame); }), "invalid_argument: Invalid full cmd!");
            continue;
        }
        auto decoded = CommandCell::fromFullCmd(frame);
        EXPECT_EQ(decoded->code(), entry.code);
        // Fields the code does not carry decode as zero or empty. The checksum must equal the one
        // the encoder computed.
        EXPECT_EQ(decoded->status(), a.hasStatus ? 0x5A : 0);
        EXPECT_EQ(decoded->value(), a.hasValue ? 0x0102 : 0);
        EXPECT_EQ(decoded->data(), a.hasData ? data : QByteArray());
        EXPECT_EQ(decoded->checksum(), a.hasChecksum ? cell.checksum() : 0);
    }
}

TEST(CommandTable, RequestsAreEvenAndEachHasItsReplyNext)
{
    // The table starts with NoCommand, then pairs: a request with an even code at an odd index,
    // and its reply with the next code right after. This pairing is what makeReply relies on.
    const auto& table = commandTable();
    EXPECT_EQ(table.front().code, NoCommand);
    for (std::size_t i = 1; i < table.size(); i += 2) {
        EXPECT_EQ(table[i].code % 2, 0) << std::hex << table[i].code;
        EXPECT_EQ(table[i + 1].code, table[i].code + 1) << std::hex << table[i].code;
    }
    EXPECT_EQ(commandName(GetCpuUsageReply), "GetCpuUsageReply");
    // An unknown code gives an empty name instead of throwing, unlike the constructor.
    EXPECT_EQ(commandName(0x1234), "");
}

TEST(CommandCell, MakeReply)
{
    // Each case gives the request code, the status for the reply, the data, and the expected reply
    // code and frame.
    const struct {
        std::uint16_t request;
        std::uint8_t status;
        QByteArray data;
        std::uint16_t reply;
        const char* replyHex;
    } cases[] = {
        {OpenApp, 0, "abc", OpenAppReply, "7F 0D 99 A2 B3 C4 02 FF A1 A1 00 61 62 63 28 CF"},
        {SleepPc, 1, {}, SleepPcReply, "7F 0A 99 A2 B3 C4 02 FF D1 01 01 90 CF"},
        {FindHost, 0, hexBytes("01 02 03 04 05 06"), FindHostReply,
         "7F 10 99 A2 B3 C4 02 FF A3 A1 00 01 02 03 04 05 06 1C CF"},
    };
    for (const auto& c : cases) {
        CommandCell request(c.request);
        request.setData(c.data);
        // The request is encoded first, so the test proves the reply does not reuse the request's
        // cached frame.
        request.fullCmd();
        CommandCell reply = request.makeReply(c.status);
        EXPECT_EQ(reply.code(), c.reply);
        EXPECT_EQ(reply.status(), c.status);
        EXPECT_EQ(reply.data(), c.data);
        EXPECT_EQ(hexOf(reply.fullCmd()), c.replyHex);
    }

    // A parsed request's reply carries its value and is encoded afresh.
    auto items = CommandCell::fromFullCmd(hexBytes("7F 0B 99 A2 B3 C4 02 FF AB A0 00 03 0C CF"));
    // A decoded ItemsBegin request with value 3 gives a reply that keeps value 3. The reply
    // frame's length is 0x0C against the request's 0x0B, since the reply code carries one more
    // byte.
    CommandCell itemsReply = items->makeReply(0);
    EXPECT_EQ(hexOf(itemsReply.fullCmd()), "7F 0C 99 A2 B3 C4 02 FF AB A1 00 00 03 0E CF");
}

TEST(CommandCell, MakeReplyOfAReplyIsRefused)
{
    // Calling makeReply on a reply code throws logic_error, because a reply has no reply of its
    // own in the table.
    for (std::uint16_t code : {OpenAppReply, HeartbeatReply, SleepPcReply}) {
        CommandCell reply(code);
        EXPECT_EQ(thrownBy([&] { reply.makeReply(0); }), "logic_error: Incorrect function call!") << code;
    }
}

TEST(BigEndian, WritesMostSignificantFirstAndReadsBack)
{
    // Checks that the most significant byte comes first, both in writing and in reading back.
    EXPECT_EQ(hexOf(toBigEndian32(0x01020304)), "01 02 03 04");
    EXPECT_EQ(hexOf(toBigEndian32(0xFFFFFFFE)), "FF FF FF FE");
    EXPECT_EQ(fromBigEndian32(toBigEndian32(0xA1B2C3D4).constData()), 0xA1B2C3D4u);
}

} // namespace
