#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// One serial port at 8 data bits, no parity, one stop bit, no flow control. Not thread-safe:
// one thread opens, reads, writes and closes it.
class SerialPort {
public:
    enum class Status {
        Done,    // read: bytes arrived; write: every byte went out
        Timeout, // nothing to read, or the line took no bytes, within the time given
        HangUp,  // the device went away (adapter unplugged, other end of a pty closed)
        Error,   // any other failure of the device
    };
    struct Result {
        Status status = Status::Done;
        std::size_t count = 0; // bytes read or written
        std::string error;     // the system's reason, for HangUp and Error
    };

    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the device at path (closing one already open) with the baud rate for both
    // directions. Empty text when it opened; else one line naming the path and the system's
    // reason, with what the user can do about it where that is known.
    std::string open(const std::string& path, int baud);
    bool isOpen() const;
    void close();

    // Waits up to timeout for bytes and reads what is there, at most capacity.
    Result read(char* buffer, std::size_t capacity, std::chrono::milliseconds timeout);
    // Writes all bytes, waiting up to timeout for the line to take them.
    Result write(const char* data, std::size_t size, std::chrono::milliseconds timeout);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace platform
