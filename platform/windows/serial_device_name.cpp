/*
 * Uses the configured port setting unchanged as the device name.
 */
#include "serial_device_name.h"

namespace platform {

std::string serialDeviceName(const std::string& portSetting)
{
    return portSetting;
}

} // namespace platform
