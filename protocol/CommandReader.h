#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "CommandCell.h"

// Turns a byte stream cut into arbitrary pieces into decoded cells, oldest first.
// One thread feeds a reader at a time; cells may be taken on another thread.
class CommandReader {
public:
    void putByte(std::uint8_t byte);
    // Same result as putByte on each byte in order.
    void putBytes(const char* data, std::size_t size);

    std::size_t pendingCount() const { return _pending.load(std::memory_order_acquire); }
    // The oldest decoded cell, or an empty pointer.
    CommandCellPtr takeCell();

    int state() const { return _state; }

private:
    static constexpr int kSignatureSize = sizeof CommandCell::kSignature;

    void reset();
    void startBody();
    void finishFrame();

    int _state = 0;
    int _signatureSize = 0;
    std::uint8_t _signature[kSignatureSize] = {};
    // Fixed room for the longest accepted frame: no allocation while a frame is collected.
    std::array<std::uint8_t, CommandCell::kMaxFrameSize> _frame = {};
    int _frameSize = 0;
    int _bodyEnd = 0; // frame size once the checksum byte is in: length + 2

    std::mutex _queueLock;
    std::deque<CommandCellPtr> _queue;
    std::atomic<std::size_t> _pending{0};
};
