#include "FrameEncoder.h"

#include <cstring>

#include "CommandCell.h"

namespace {
// Byte sum of a payload. A plain loop: this file is built with full optimisation, where the
// compiler turns it into vector code (several times faster than at the default level).
unsigned byteSum(const char* data, int size)
{
    unsigned sum = 0;
    for (int i = 0; i < size; ++i)
        sum += static_cast<std::uint8_t>(data[i]);
    return sum;
}
} // namespace

namespace {
// The length field before it is narrowed to its byte: the frame is this plus start, length and end.
int unwrappedLength(const FrameFields& f)
{
    const CommandAttributes& a = f.attributes;
    return 8 + (a.hasStatus ? 1 : 0) + (a.hasValue ? 2 : 0) + (a.hasData ? f.dataSize : 0) + (a.hasChecksum ? 1 : 0);
}
} // namespace

std::uint8_t frameLength(const FrameFields& f)
{
    return static_cast<std::uint8_t>(unwrappedLength(f));
}

int frameSize(const FrameFields& f)
{
    return unwrappedLength(f) + 3;
}

std::uint8_t appendFrame(QByteArray& out, const FrameFields& f)
{
    const qsizetype start = out.size();
    out.resize(start + frameSize(f));
    return writeFrame(out.data() + start, f);
}

std::uint8_t writeFrame(char* p, const FrameFields& f)
{
    const CommandAttributes& a = f.attributes;
    const int dataSize = a.hasData ? f.dataSize : 0;
    const std::uint8_t length = frameLength(f);
    *p++ = char(CommandCell::kStart);
    *p++ = char(length);
    std::memcpy(p, CommandCell::kSignature, sizeof CommandCell::kSignature);
    p += sizeof CommandCell::kSignature;
    *p++ = char(f.code >> 8);
    *p++ = char(f.code & 0xFF);
    unsigned sum = length + CommandCell::kSignatureSum + (f.code >> 8) + (f.code & 0xFF);
    if (a.hasStatus) {
        sum += f.status;
        *p++ = char(f.status);
    }
    if (a.hasValue) {
        sum += (f.value >> 8) + (f.value & 0xFF);
        *p++ = char(f.value >> 8);
        *p++ = char(f.value & 0xFF);
    }
    if (dataSize > 0) {
        sum += byteSum(f.data, dataSize);
        std::memcpy(p, f.data, std::size_t(dataSize));
        p += dataSize;
    }
    const auto checksum = static_cast<std::uint8_t>(sum);
    if (a.hasChecksum)
        *p++ = char(checksum);
    *p = char(CommandCell::kEnd);
    return checksum;
}
