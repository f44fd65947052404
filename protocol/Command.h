#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CommandCell.h"
#include "Object.h"

// Cells needed for a payload: ceiling of size / 101, 0 for an empty payload.
int cellCount(const QByteArray& bytes);

inline constexpr int kCellDataSize = 101;

// The bytes of all frames of a message of this code and payload size, as it goes on the wire.
std::size_t messageFramesSize(std::uint16_t code, int dataSize);
// Appends the frames of a message (its cells() split) to out, without making cells.
void appendMessageFrames(QByteArray& out, std::uint16_t code, std::uint16_t value, const QByteArray& data);

// One logical message, split into cells of at most 101 data bytes that share its code.
class Command : public tessel::core_::Object {
public:
    explicit Command(std::uint16_t code);

    void setValue(int value) { _value = static_cast<std::uint16_t>(value); }
    void setData(const QByteArray& bytes) { _data = bytes; }
    std::uint16_t code() const { return _code; }
    std::uint16_t value() const { return _value; }
    const QByteArray& data() const { return _data; }

    // Split once and kept: a later setData does not change the cells.
    std::vector<CommandCell>& cells();

    // Appends the frames of the cells() split of the current fields to out, without making cells.
    void appendFramesTo(QByteArray& out) const;

private:
    std::uint16_t _code;
    std::uint16_t _value = 0;
    QByteArray _data;
    std::vector<CommandCell> _cells;
    bool _split = false;
};
