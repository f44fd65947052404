#pragma once

#include <QByteArray>
#include <cstdint>

// A 32-bit number as 4 bytes, most significant first, as frames carry numbers.
inline QByteArray toBigEndian32(std::uint32_t value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    bytes[0] = char(value >> 24);
    bytes[1] = char(value >> 16);
    bytes[2] = char(value >> 8);
    bytes[3] = char(value);
    return bytes;
}

inline std::uint32_t fromBigEndian32(const char* p)
{
    const auto* b = reinterpret_cast<const std::uint8_t*>(p);
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
}
