#include "serial_device_name.h"

#include <regex>

namespace platform {

std::string serialDeviceName(const std::string& portSetting)
{
    if (!portSetting.empty() && portSetting.front() == '/')
        return portSetting;
    static const std::regex com("^COM([1-9][0-9]{0,8})$");
    std::smatch m;
    if (std::regex_match(portSetting, m, com))
        return "/dev/ttyS" + std::to_string(std::stol(m[1].str()) - 1);
    return "/dev/" + portSetting;
}

} // namespace platform
