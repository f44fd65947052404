#include "CommandReader.h"

#include <algorithm>
#include <cstring>
#include <exception>

void CommandReader::reset()
{
    _state = 0;
    _signatureSize = 0;
    _frame.clear();
}

void CommandReader::putByte(std::uint8_t b)
{
    switch (_state) {
    case 0:
        if (b == CommandCell::kStart) {
            _frame.append(char(b));
            _state = 1;
        }
        return;
    case 1:
        if (b >= CommandCell::kMinLength && b <= CommandCell::kMaxLength) {
            _frame.append(char(b));
            _state = 2;
        } else {
            reset();
        }
        return;
    case 2:
        _signature[_signatureSize++] = b;
        if (_signatureSize < 6)
            return;
        if (std::memcmp(_signature, CommandCell::kSignature, 6) != 0) {
            reset();
            return;
        }
        _frame.append(reinterpret_cast<const char*>(_signature), 6);
        _signatureSize = 0;
        _state = 3;
        return;
    case 3:
        _frame.append(char(b));
        if (_frame.size() == static_cast<std::uint8_t>(_frame[1]) + 2)
            _state = 4;
        return;
    case 4:
        if (b == CommandCell::kEnd) {
            _frame.append(char(b));
            finishFrame();
        }
        reset();
        return;
    }
}

void CommandReader::finishFrame()
{
    try {
        auto cell = CommandCell::fromFullCmd(_frame);
        std::lock_guard lock(_queueLock);
        _queue.push_back(std::move(cell));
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
        if (_state == 0) {
            // Skip noise between frames in one step.
            const void* start = std::memchr(p, CommandCell::kStart, std::size_t(end - p));
            if (!start)
                return;
            p = static_cast<const std::uint8_t*>(start);
        } else if (_state == 3) {
            // Copy the body in one step up to the checksum byte.
            const int need = static_cast<std::uint8_t>(_frame[1]) + 2 - _frame.size();
            const int take = int(std::min<std::ptrdiff_t>(need, end - p));
            _frame.append(reinterpret_cast<const char*>(p), take);
            p += take;
            if (take == need)
                _state = 4;
            continue;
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
