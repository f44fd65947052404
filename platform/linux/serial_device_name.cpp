#include "serial_device_name.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
// "COMn" with n from 1 and at most nine digits, no leading zero: the number, else 0.
long comNumber(const std::string& setting)
{
    if (setting.size() < 4 || setting.size() > 12 || setting.compare(0, 3, "COM") != 0 || setting[3] == '0')
        return 0;
    const bool digits = std::all_of(setting.begin() + 3, setting.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    return digits ? std::stol(setting.substr(3)) : 0;
}
} // namespace

std::string serialDeviceName(const std::string& portSetting)
{
    if (!portSetting.empty() && portSetting.front() == '/')
        return portSetting;
    if (const long number = comNumber(portSetting); number > 0)
        return "/dev/ttyS" + std::to_string(number - 1);
    return "/dev/" + portSetting;
}

} // namespace platform
