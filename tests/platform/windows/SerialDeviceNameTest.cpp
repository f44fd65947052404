#include <gtest/gtest.h>

#include "serial_device_name.h"

// Windows opens the port the setting names; the Linux device names never apply here.
TEST(WindowsSerialDeviceName, PortSettingIsThePortName)
{
    for (const char* setting : {"COM1", "COM5", "COM12", "\\\\.\\COM7"})
        EXPECT_EQ(platform::serialDeviceName(setting), setting);
}
