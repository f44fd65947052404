/*
 * Reassembles frames for the display side with a four-state machine that appends each byte to a
 * growing QByteArray. The states are the start byte, the length byte, the signature and body
 * together, and the end byte. feed pushes bytes one by one, and each complete frame that decodes
 * is queued for take.
 */
#include "DisplayFrameReader.h"

#include <cstring>
#include <exception>

void DisplayFrameReader::feed(const QByteArray& bytes)
{
    for (char c : bytes)
        putByte(static_cast<std::uint8_t>(c));
}

CommandCellPtr DisplayFrameReader::take()
{
    if (_cells.empty())
        return {};
    CommandCellPtr cell = std::move(_cells.front());
    _cells.pop_front();
    return cell;
}

void DisplayFrameReader::reset()
{
    _state = 0;
    _frame.clear();
}

void DisplayFrameReader::putByte(std::uint8_t b)
{
    switch (_state) {
    case 0: // start byte
        if (b == CommandCell::kStart) {
            _frame.append(char(b));
            _state = 1;
        }
        return;
    case 1: // length
        // There is only a lower bound here: lengths up to 255 are accepted, so a frame can reach
        // 258 bytes.
        if (b < CommandCell::kMinLength) {
            reset();
            return;
        }
        _frame.append(char(b));
        _state = 2;
        return;
    case 2: // signature, then body up to the checksum
        _frame.append(char(b));
        // Because the length is at least 8, the body ends at size 10 or later, always after this
        // signature check at size 8.
        if (_frame.size() == 8
            && std::memcmp(_frame.constData() + 2, CommandCell::kSignature, sizeof CommandCell::kSignature) != 0) {
            reset();
            return;
        }
        if (_frame.size() == static_cast<std::uint8_t>(_frame[1]) + 2)
            _state = 3;
        return;
    case 3: // end byte
        if (b == CommandCell::kEnd) {
            _frame.append(char(b));
            try {
                _cells.push_back(CommandCell::fromFullCmd(_frame));
            } catch (const std::exception&) {
                // An unknown code is dropped, as the display does.
            }
        }
        reset();
        return;
    }
}
