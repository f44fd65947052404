#pragma once

#include <string>

namespace platform {

// The device that the serial port setting names, as SerialPort::open takes it. Linux: "/..." as
// given, "COMn" the n-th serial device (/dev/ttyS<n-1>), any other name below /dev. Windows: the
// port name as given ("COM5"; the port opens through the device namespace).
std::string serialDeviceName(const std::string& portSetting);

} // namespace platform
