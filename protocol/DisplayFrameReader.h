#pragma once

#include <QByteArray>
#include <deque>

#include "CommandCell.h"

// The display's side of the byte stream. Unlike the PC's reader it takes frames up to the
// largest length byte, because a full icon cell (value + 101 data bytes) is 112 long.
class DisplayFrameReader {
public:
    void feed(const QByteArray& bytes);
    // The oldest decoded cell, or an empty pointer.
    CommandCellPtr take();

private:
    void putByte(std::uint8_t b);
    void reset();

    int _state = 0;
    QByteArray _frame;
    std::deque<CommandCellPtr> _cells;
};
