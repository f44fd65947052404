/*
 * Reassembles frames from a byte stream with a five-state machine: 0 looks for the start byte, 1
 * checks the length byte, 2 matches the six signature bytes, 3 collects the body up to the
 * checksum, and 4 expects the end byte. putByte drives it one byte at a time. putBytes takes
 * shortcuts in states 0, 2 and 3 but hands every other byte to putByte, so both leave the same
 * state. Complete frames are decoded and queued under a lock for takeCell.
 */
#include "CommandReader.h"

#include <algorithm>
#include <cstring>
#include <exception>

void CommandReader::reset()
{
    _state = 0;
    _signatureSize = 0;
    _frameSize = 0;
}

void CommandReader::startBody()
{
    std::memcpy(&_frame[2], _signature, kSignatureSize);
    _frameSize = 2 + kSignatureSize;
    // The body ends after length + 2 bytes: length 15 gives _bodyEnd 17, puts the checksum at
    // index 16, and the end byte makes the frame 18 bytes.
    _bodyEnd = _frame[1] + 2;
    _signatureSize = 0;
    _state = 3;
}

void CommandReader::putByte(std::uint8_t b)
{
    switch (_state) {
    case 0:
        if (b == CommandCell::kStart) {
            _frame[0] = b;
            _frameSize = 1;
            _state = 1;
        }
        return;
    case 1:
        // Bounding the length to 8..111 keeps every frame within the fixed 114-byte buffer.
        if (b >= CommandCell::kMinLength && b <= CommandCell::kMaxLength) {
            _frame[1] = b;
            _frameSize = 2;
            _state = 2;
        } else {
            reset();
        }
        return;
    case 2:
        _signature[_signatureSize++] = b;
        if (_signatureSize < kSignatureSize)
            return;
        if (std::memcmp(_signature, CommandCell::kSignature, kSignatureSize) != 0)
            reset();
        else
            startBody();
        return;
    case 3:
        _frame[_frameSize++] = b;
        if (_frameSize == _bodyEnd)
            _state = 4;
        return;
    case 4:
        if (b == CommandCell::kEnd) {
            _frame[_frameSize++] = b;
            finishFrame();
        }
        // The byte is consumed either way, so a start byte arriving here does not begin the next
        // frame.
        reset();
        return;
    }
}

void CommandReader::finishFrame()
{
    try {
        auto cell = CommandCell::fromFullCmd(QByteArray(reinterpret_cast<const char*>(_frame.data()), _frameSize));
        std::lock_guard lock(_queueLock);
        _queue.push_back(std::move(cell));
        // The counter changes together with the queue under the same lock, so pendingCount matches
        // the queue's length outside these sections.
        _pending.fetch_add(1, std::memory_order_release);
    } catch (const std::exception&) {
        // Undecodable frames are dropped without a report.
    }
}

void CommandReader::putBytes(const char* data, std::size_t size)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(data);
    const auto* end = p + size;
    while (p != end) {
        switch (_state) {
        case 0: {
            // Noise between frames is skipped in one step.
            const void* start = std::memchr(p, CommandCell::kStart, std::size_t(end - p));
            if (!start)
                return;
            p = static_cast<const std::uint8_t*>(start);
            // Breaking out of the switch leaves the start byte to putByte, which moves the state
            // to 1.
            break;
        }
        case 2:
            // A whole signature at hand is checked in one step; otherwise bytes are collected one by one.
            if (_signatureSize == 0 && end - p >= kSignatureSize) {
                std::memcpy(_signature, p, kSignatureSize);
                p += kSignatureSize;
                if (std::memcmp(_signature, CommandCell::kSignature, kSignatureSize) != 0)
                    reset();
                else
                    startBody();
                // The continue skips the putByte call below, because all six signature bytes are
                // already consumed.
                continue;
            }
            break;
        case 3: {
            // The body is copied in one step up to the checksum byte.
            const int take = int(std::min<std::ptrdiff_t>(_bodyEnd - _frameSize, end - p));
            std::memcpy(&_frame[std::size_t(_frameSize)], p, std::size_t(take));
            _frameSize += take;
            p += take;
            if (_frameSize == _bodyEnd)
                _state = 4;
            continue;
        }
        default:
            break;
        }
        putByte(*p++);
    }
}

CommandCellPtr CommandReader::takeCell()
{
    std::lock_guard lock(_queueLock);
    if (_queue.empty())
        return {};
    CommandCellPtr cell = std::move(_queue.front());
    _queue.pop_front();
    _pending.fetch_sub(1, std::memory_order_release);
    return cell;
}
