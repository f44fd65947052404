/*
 * Turns reply cells into readable text and lists the information requests. describeReply picks a
 * decoder by reply code; each decoder checks the data length and shows a malformed answer's bytes
 * instead of guessing. Most answers get a "status N: " prefix when the status is not 0, while the
 * accent colour and sleep decoders read the status themselves.
 */
#include "InfoRequests.h"

#include "BigEndian.h"

namespace {
QString malformed(const CommandCell& reply)
{
    return QStringLiteral("malformed answer (%1 data bytes: %2)")
        .arg(reply.data().size())
        .arg(QString::fromLatin1(reply.data().toHex(' ').toUpper()));
}

QString text(const CommandCell& reply)
{
    const QString t = QString::fromUtf8(reply.data());
    return t.isEmpty() ? QStringLiteral("(empty)") : t;
}

// Answers that are one 32-bit number followed by a unit.
QString number(const CommandCell& reply, const char* unit)
{
    if (reply.data().size() != 4)
        return malformed(reply);
    // Example: data 00 00 00 10 with unit "GiB" gives "16 GiB".
    return QStringLiteral("%1 %2").arg(fromBigEndian32(reply.data().constData())).arg(QLatin1String(unit));
}

QString accentColor(const CommandCell& reply)
{
    if (reply.data().size() != 4)
        return malformed(reply);
    // Status 1 is checked after the length, so even a not-available answer must carry 4 bytes.
    if (reply.status() == 1)
        return QStringLiteral("not available");
    // Windows colour-preference layout: red in the low byte, alpha in the high byte.
    const std::uint32_t v = fromBigEndian32(reply.data().constData());
    // Bytes are read low first: 0x80FF8040 shows as "#4080ff (0x80ff8040)", with red 40, green 80
    // and blue ff; the top byte appears only in the raw value.
    return QStringLiteral("#%1%2%3 (0x%4)")
        .arg(v & 0xFF, 2, 16, QChar('0'))
        .arg((v >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg((v >> 16) & 0xFF, 2, 16, QChar('0'))
        .arg(v, 8, 16, QChar('0'));
}

QString osVersion(const CommandCell& reply)
{
    if (reply.data().size() != 1)
        return malformed(reply);
    // Read unsigned so a byte above 127 gives "unknown family" instead of a negative index; 3
    // gives "3 (Windows 10 family)".
    const int family = static_cast<std::uint8_t>(reply.data()[0]);
    static const char* const names[] = {"other system", "Windows 7 family", "Windows 8 family", "Windows 10 family"};
    return QStringLiteral("%1 (%2)").arg(family).arg(QLatin1String(family < 4 ? names[family] : "unknown family"));
}

QString diskInfo(const CommandCell& reply)
{
    if (reply.data().size() < 4)
        return malformed(reply);
    // After the 4-byte size comes the model as UTF-8, possibly empty.
    const QString model = QString::fromUtf8(reply.data().mid(4));
    return QStringLiteral("%1 GiB, model %2")
        .arg(fromBigEndian32(reply.data().constData()))
        .arg(model.isEmpty() ? QStringLiteral("(empty)") : model);
}

QString temperature(const CommandCell& reply)
{
    if (reply.data().size() != 4)
        return malformed(reply);
    const std::uint32_t tenthsKelvin = fromBigEndian32(reply.data().constData());
    if (tenthsKelvin == 0)
        return QStringLiteral("not available (0)");
    // Example: 3100 tenths of a kelvin gives (3100 − 2731.5) / 10 = 36.85 °C.
    return QStringLiteral("%1 °C (%2 tenths of a kelvin)").arg((tenthsKelvin - 2731.5) / 10.0, 0, 'f', 2).arg(tenthsKelvin);
}

QString sleep(const CommandCell& reply)
{
    return reply.status() == 0 ? QStringLiteral("status 0: sleep started")
                               : QStringLiteral("status %1: sleep could not be started").arg(reply.status());
}
} // namespace

const std::vector<InfoRequest>& infoRequests()
{
    static const std::vector<InfoRequest> requests = {
        {GetAccentColor, QStringLiteral("Accent colour")},
        {GetProductId, QStringLiteral("Product number")},
        {GetOsVersion, QStringLiteral("Operating system")},
        {GetBoardSerial, QStringLiteral("Board serial")},
        {GetCpuName, QStringLiteral("Processor")},
        {GetMemorySize, QStringLiteral("Memory installed")},
        {GetDiskInfo, QStringLiteral("Disk")},
        {GetMacAddress, QStringLiteral("Hardware address")},
        {GetDnsServers, QStringLiteral("DNS servers")},
        {GetCpuTemperature, QStringLiteral("Processor temperature")},
        {GetCpuUsage, QStringLiteral("Processor load")},
        {GetMemoryUsage, QStringLiteral("Memory in use")},
        {GetDiskUsage, QStringLiteral("Disk in use")},
        {GetNetSendRate, QStringLiteral("Network send rate")},
        {GetNetReceiveRate, QStringLiteral("Network receive rate")},
    };
    return requests;
}

QString describeReply(const CommandCell& reply)
{
    QString answer;
    switch (reply.code()) {
    case GetAccentColorReply: return accentColor(reply);
    case SleepPcReply: return sleep(reply);
    case GetProductIdReply:
    case GetBoardSerialReply:
    case GetCpuNameReply:
    case GetMacAddressReply:
    case GetDnsServersReply: answer = text(reply); break;
    case GetOsVersionReply: answer = osVersion(reply); break;
    case GetMemorySizeReply: answer = number(reply, "GiB"); break;
    case GetDiskInfoReply: answer = diskInfo(reply); break;
    case GetCpuTemperatureReply: answer = temperature(reply); break;
    case GetCpuUsageReply:
    case GetMemoryUsageReply:
    case GetDiskUsageReply: answer = number(reply, "%"); break;
    case GetNetSendRateReply:
    case GetNetReceiveRateReply: answer = number(reply, "Kibit/s"); break;
    default: return QStringLiteral("not an answer to an information request");
    }
    // Accent colour and sleep returned above and never get this prefix; status 2 on "12 %" gives
    // "status 2: 12 %".
    if (reply.status() != 0)
        answer = QStringLiteral("status %1: %2").arg(reply.status()).arg(answer);
    return answer;
}
