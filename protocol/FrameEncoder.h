#pragma once

#include <QByteArray>
#include <cstdint>

#include "CommandCode.h"

// The fields of one frame, encoded straight into a caller's buffer: publishing a list of icons
// then costs one copy of the payload instead of an allocation per cell.
struct FrameFields {
    std::uint16_t code = 0;
    CommandAttributes attributes;
    std::uint8_t status = 0;
    std::uint16_t value = 0;
    const char* data = nullptr;
    int dataSize = 0;
};

// The length byte of the frame: everything between it and the end byte, plus the signature.
std::uint8_t frameLength(const FrameFields& fields);

// The bytes of the whole frame, start and end bytes included.
int frameSize(const FrameFields& fields);

// Appends the whole frame to out and returns its checksum (also when the code carries none).
std::uint8_t appendFrame(QByteArray& out, const FrameFields& fields);
// Writes the whole frame (frameSize bytes) at p and returns its checksum.
std::uint8_t writeFrame(char* p, const FrameFields& fields);
