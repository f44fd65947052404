#include "serial_port.h"

#include "serial_line_settings.h"
#include "serial_read_wait.h"
#include "wide.h"

#include <cstring>

#include <windows.h>

namespace platform {

struct SerialPort::Impl {
    HANDLE handle = INVALID_HANDLE_VALUE;
    // The timeouts last given to the device, so they are set again only when they change.
    COMMTIMEOUTS timeouts{};
    bool timeoutsSet = false;

    bool useTimeouts(const COMMTIMEOUTS& wanted)
    {
        if (timeoutsSet && std::memcmp(&wanted, &timeouts, sizeof wanted) == 0)
            return true;
        COMMTIMEOUTS copy = wanted;
        if (!SetCommTimeouts(handle, &copy))
            return false;
        timeouts = wanted;
        timeoutsSet = true;
        return true;
    }
};

namespace {

std::string reasonText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = length ? wide::toUtf8(text, int(length)) : "error " + std::to_string(error);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '
                               || reason.back() == '.'))
        reason.pop_back();
    return reason;
}

std::string failure(const std::string& path, DWORD error)
{
    std::string text = path + ": " + reasonText(error);
    if (error == ERROR_ACCESS_DENIED)
        text += "; another program holds the port: close it and start again";
    else if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        text += "; no such port on this computer: check the port name in the settings";
    return text;
}

SerialPort::Result failed(SerialPort::Status status, DWORD error, std::size_t count = 0)
{
    return {status, count, reasonText(error)};
}

// What a port reports once its device is gone (a USB adapter unplugged; under Wine, the other
// end of the pty behind the port closed: ERROR_NOT_READY on writes).
SerialPort::Status statusOf(DWORD error)
{
    return error == ERROR_DEVICE_REMOVED || error == ERROR_BAD_COMMAND || error == ERROR_GEN_FAILURE
            || error == ERROR_OPERATION_ABORTED || error == ERROR_BROKEN_PIPE || error == ERROR_NOT_READY
        ? SerialPort::Status::HangUp
        : SerialPort::Status::Error;
}

DWORD milliseconds(std::chrono::milliseconds timeout)
{
    // MAXDWORD has a meaning of its own in the timeouts; a wait that long is one short of it.
    return timeout.count() <= 0 ? 1 : timeout.count() >= MAXDWORD ? MAXDWORD - 1 : DWORD(timeout.count());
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
    if (baud <= 0)
        return path + ": unsupported baud rate " + std::to_string(baud);
    // "COM10" and above open only through the device namespace; it works for every port.
    std::wstring device = wide::fromUtf8(path);
    if (device.rfind(L"\\\\.\\", 0) != 0)
        device = L"\\\\.\\" + device;
    const HANDLE handle = CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                                      nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return failure(path, GetLastError());
    DCB settings{};
    settings.DCBlength = sizeof settings;
    if (!GetCommState(handle, &settings)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        // A device without serial settings (NUL; under Wine a port with no device behind it)
        // may fail without saying why.
        return error == ERROR_SUCCESS || error == ERROR_INVALID_FUNCTION || error == ERROR_INVALID_HANDLE
                || error == ERROR_NOT_SUPPORTED
            ? path + ": not a serial port"
            : failure(path, error);
    }
    settings = win::serialLineSettings(settings, DWORD(baud));
    if (!SetCommState(handle, &settings)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        return error == ERROR_INVALID_PARAMETER ? path + ": unsupported baud rate " + std::to_string(baud)
                                                : failure(path, error);
    }
    PurgeComm(handle, PURGE_RXCLEAR | PURGE_TXCLEAR);
    _impl->handle = handle;
    _impl->timeoutsSet = false;
    return {};
}

bool SerialPort::isOpen() const
{
    return _impl->handle != INVALID_HANDLE_VALUE;
}

void SerialPort::close()
{
    if (_impl->handle != INVALID_HANDLE_VALUE) {
        CloseHandle(_impl->handle);
        _impl->handle = INVALID_HANDLE_VALUE;
    }
}

SerialPort::Result SerialPort::read(char* buffer, std::size_t capacity, std::chrono::milliseconds timeout)
{
    if (!isOpen())
        return failed(Status::Error, ERROR_INVALID_HANDLE);
    win::ReadWait wait;
    wait.readOnce = [&](std::chrono::milliseconds within) {
        // Returns at once with what is there; with nothing there, waits up to the constant for
        // the first bytes and returns with them.
        COMMTIMEOUTS wanted{};
        wanted.ReadIntervalTimeout = MAXDWORD;
        wanted.ReadTotalTimeoutMultiplier = MAXDWORD;
        wanted.ReadTotalTimeoutConstant = milliseconds(within);
        wanted.WriteTotalTimeoutConstant = _impl->timeouts.WriteTotalTimeoutConstant;
        if (!_impl->useTimeouts(wanted)) {
            const DWORD error = GetLastError();
            return failed(statusOf(error), error);
        }
        DWORD got = 0;
        const DWORD want = capacity > MAXDWORD ? MAXDWORD : DWORD(capacity);
        if (!ReadFile(_impl->handle, buffer, want, &got, nullptr)) {
            const DWORD error = GetLastError();
            return failed(statusOf(error), error, got);
        }
        return got > 0 ? Result{Status::Done, got, {}} : Result{Status::Timeout, 0, {}};
    };
    wait.pause = [](std::chrono::milliseconds pause) { Sleep(DWORD(pause.count())); };
    return wait.run(timeout);
}

SerialPort::Result SerialPort::write(const char* data, std::size_t size, std::chrono::milliseconds timeout)
{
    if (!isOpen())
        return failed(Status::Error, ERROR_INVALID_HANDLE);
    COMMTIMEOUTS wanted = _impl->timeouts;
    wanted.WriteTotalTimeoutMultiplier = 0;
    wanted.WriteTotalTimeoutConstant = milliseconds(timeout);
    if (!_impl->useTimeouts(wanted))
        return failed(statusOf(GetLastError()), GetLastError());
    std::size_t done = 0;
    while (done < size) {
        DWORD put = 0;
        const DWORD chunk = size - done > MAXDWORD ? MAXDWORD : DWORD(size - done);
        if (!WriteFile(_impl->handle, data + done, chunk, &put, nullptr)) {
            const DWORD error = GetLastError();
            return failed(statusOf(error), error, done + put);
        }
        done += put;
        // A short write means the total timeout ran out; another round would wait that long again.
        if (put < chunk)
            return {Status::Timeout, done, {}};
    }
    return {Status::Done, done, {}};
}

} // namespace platform
