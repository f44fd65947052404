/*
 * Opens a serial device as a raw line with 8 data bits, no parity, one stop bit and no flow
 * control, then moves bytes through it under time limits. SerialPort keeps only a file descriptor
 * in Impl. open sets that descriptor, close releases it, and the destructor calls close. read
 * waits once in poll and then reads whatever has arrived. write keeps writing through partial
 * writes, polling for room until a deadline. Failures come back as text from open, and as Result
 * values with a Status, a byte count and a reason from read and write.
 */
#include "serial_port.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

// A descriptor of -1 means closed; isOpen, close, read and write all test for it.
struct SerialPort::Impl {
    int fd = -1;
};

namespace {

speed_t speedOf(int baud)
{
    // Only these rates are accepted. Any other rate, such as 14400, maps to B0, which open rejects
    // before it touches the device.
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

std::string reasonText(int error)
{
    return std::strerror(error);
}

// Who may open the device: without that the user only sees "Permission denied".
std::string permissionAdvice(const std::string& path)
{
    struct stat info {};
    std::string groupName = "the device's group";
    if (::stat(path.c_str(), &info) == 0) {
        if (const struct group* owner = ::getgrgid(info.st_gid))
            groupName = owner->gr_name;
    }
    return "; the user must be a member of the group that owns the device (" + groupName +
           "), then log in again";
}

std::string failure(const std::string& path, int error)
{
    std::string text = path + ": " + reasonText(error);
    if (error == EACCES || error == EPERM)
        text += permissionAdvice(path);
    return text;
}

int remainingMs(std::chrono::steady_clock::time_point deadline)
{
    // The value is clamped at 0, so a deadline that has passed makes poll return at once. A
    // negative timeout would make poll wait forever.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

SerialPort::Result failed(SerialPort::Status status, int error, std::size_t count = 0)
{
    return {status, count, reasonText(error)};
}

// EIO is what a tty reports once its device is gone.
SerialPort::Status statusOf(int error)
{
    return error == EIO || error == ENXIO || error == ENODEV ? SerialPort::Status::HangUp : SerialPort::Status::Error;
}
} // namespace

SerialPort::SerialPort()
    : _impl(std::make_unique<Impl>())
{
}

SerialPort::~SerialPort()
{
    close();
}

std::string SerialPort::open(const std::string& path, int baud)
{
    close();
    const speed_t speed = speedOf(baud);
    if (speed == B0)
        return path + ": unsupported baud rate " + std::to_string(baud);
    // Non-blocking, so a modem line without carrier cannot hold the open, and reads and
    // writes wait only in poll.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failure(path, errno);
    termios tio {};
    if (::tcgetattr(fd, &tio) != 0) {
        const int error = errno;
        ::close(fd);
        // tcgetattr fails with ENOTTY on a file that is not a terminal. errno is saved first
        // because the close above may overwrite it.
        if (error == ENOTTY)
            return path + ": not a serial port";
        return failure(path, error);
    }
    ::cfmakeraw(&tio);
    // CLOCAL makes the port ignore the modem control lines.
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With VMIN and VTIME both 0, a read returns whatever is buffered straight away, so poll alone
    // does the waiting.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(path, error);
    }
    // The descriptor is stored only after every setting has succeeded, so a failed open leaves the
    // port closed.
    _impl->fd = fd;
    return {};
}

bool SerialPort::isOpen() const
{
    return _impl->fd >= 0;
}

void SerialPort::close()
{
    if (_impl->fd >= 0) {
        ::close(_impl->fd);
        _impl->fd = -1;
    }
}

SerialPort::Result SerialPort::read(char* buffer, std::size_t capacity, std::chrono::milliseconds timeout)
{
    if (_impl->fd < 0)
        return failed(Status::Error, EBADF);
    pollfd p{_impl->fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, int(timeout.count()));
    if (ready < 0)
        return errno == EINTR ? Result{Status::Timeout, 0, {}} : failed(Status::Error, errno);
    if (ready == 0)
        return {Status::Timeout, 0, {}};
    if (p.revents & POLLNVAL)
        return failed(Status::Error, EBADF);
    // Bytes that arrived before a hang-up are still read; the hang-up shows on the next call.
    const ssize_t got = ::read(_impl->fd, buffer, capacity);
    if (got > 0)
        return {Status::Done, std::size_t(got), {}};
    if (got == 0)
        return {Status::HangUp, 0, "hung up"};
    // Here poll reported the port readable but no bytes came. If poll also reported POLLHUP, the
    // line is gone; otherwise the result is a timeout.
    if (errno == EAGAIN || errno == EINTR)
        return (p.revents & POLLHUP) ? Result{Status::HangUp, 0, "hung up"} : Result{Status::Timeout, 0, {}};
    return failed(statusOf(errno), errno);
}

SerialPort::Result SerialPort::write(const char* data, std::size_t size, std::chrono::milliseconds timeout)
{
    if (_impl->fd < 0)
        return failed(Status::Error, EBADF);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::size_t done = 0;
    while (done < size) {
        // When the kernel takes only part of the data, done advances and the loop writes the rest.
        // For example, with 100 bytes of which 64 are taken before EAGAIN, poll waits for room,
        // and a passed deadline returns Timeout with count 64.
        const ssize_t put = ::write(_impl->fd, data + done, size - done);
        if (put > 0) {
            done += std::size_t(put);
            continue;
        }
        if (put < 0 && errno != EAGAIN && errno != EINTR)
            return failed(statusOf(errno), errno, done);
        pollfd p{_impl->fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, remainingMs(deadline));
        if (ready == 0)
            return {Status::Timeout, done, {}};
        if (ready < 0 && errno != EINTR)
            return failed(Status::Error, errno, done);
        // A hang-up or error with no POLLOUT ends the write. If POLLOUT is set too, the next write
        // reports the actual error.
        if (ready > 0 && (p.revents & (POLLHUP | POLLERR)) && !(p.revents & POLLOUT))
            return {Status::HangUp, done, "hung up"};
    }
    return {Status::Done, done, {}};
}

} // namespace platform
