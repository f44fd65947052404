/*
 * Checks the text that describeReply produces for each information reply, and that infoRequests
 * lists every request code. The replies are built directly as CommandCells with a status and data,
 * with no link involved. The table covers unavailable values, units, empty and malformed data, and
 * non-zero statuses.
 */
#include <gtest/gtest.h>

#include "BigEndian.h"
#include "InfoRequests.h"

namespace {
// The cell is built as the PC's answer would be: code, then status, then data.
CommandCell reply(std::uint16_t code, std::uint8_t status, const QByteArray& data)
{
    CommandCell cell(code);
    cell.setStatus(status);
    cell.setData(data);
    return cell;
}
} // namespace

TEST(InfoRequests, AnswersAreDecodedWithUnits)
{
    struct Case {
        CommandCell reply;
        QString expected;
    };
    // Worked cases: 3132 tenths of a kelvin is 313.2 K, minus 273.15 gives 40.05 °C. 0xFF3366CC
    // shows as #cc6633, its three low bytes in reverse order. Two bytes where a 32-bit value is
    // expected give the malformed text with a hex dump. A temperature of 0 and a status of 1 both
    // read as not available.
    const std::vector<Case> cases = {
        {reply(GetAccentColorReply, 1, toBigEndian32(0)), "not available"},
        {reply(GetAccentColorReply, 0, toBigEndian32(0xFF3366CC)), "#cc6633 (0xff3366cc)"},
        {reply(GetProductIdReply, 0, "PN-1"), "PN-1"},
        {reply(GetBoardSerialReply, 0, ""), "(empty)"},
        {reply(GetOsVersionReply, 0, QByteArray(1, 3)), "3 (Windows 10 family)"},
        {reply(GetOsVersionReply, 0, QByteArray(1, 0)), "0 (other system)"},
        {reply(GetMemorySizeReply, 0, toBigEndian32(16)), "16 GiB"},
        {reply(GetDiskInfoReply, 0, toBigEndian32(476) + "ABC"), "476 GiB, model ABC"},
        {reply(GetCpuTemperatureReply, 0, toBigEndian32(3132)), "40.05 °C (3132 tenths of a kelvin)"},
        {reply(GetCpuTemperatureReply, 0, toBigEndian32(0)), "not available (0)"},
        {reply(GetCpuUsageReply, 0, toBigEndian32(12)), "12 %"},
        {reply(GetMemoryUsageReply, 0, toBigEndian32(57)), "57 %"},
        {reply(GetDiskUsageReply, 0, toBigEndian32(80)), "80 %"},
        {reply(GetNetSendRateReply, 0, toBigEndian32(1024)), "1024 Kibit/s"},
        {reply(GetNetReceiveRateReply, 0, toBigEndian32(7)), "7 Kibit/s"},
        {reply(GetCpuUsageReply, 0, QByteArray::fromHex("0102")), "malformed answer (2 data bytes: 01 02)"},
        {reply(GetCpuNameReply, 2, "X"), "status 2: X"},
        {reply(SleepPcReply, 0, {}), "status 0: sleep started"},
        {reply(SleepPcReply, 1, {}), "status 1: sleep could not be started"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describeReply(c.reply), c.expected) << commandName(c.reply.code());
}

TEST(InfoRequests, EveryInformationRequestIsAsked)
{
    std::vector<std::uint16_t> codes;
    for (const InfoRequest& request : infoRequests())
        codes.push_back(request.code);
    std::vector<std::uint16_t> expected;
    // The expected codes run from GetAccentColor to GetNetReceiveRate in steps of 2, so
    // infoRequests must hold each of them, in that order, with no gaps or extras.
    for (std::uint16_t code = GetAccentColor; code <= GetNetReceiveRate; code += 2)
        expected.push_back(code);
    EXPECT_EQ(codes, expected);
}
