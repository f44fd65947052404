#pragma once

#include <windows.h>

namespace platform::win {

// The port state for the display's line: the baud rate, 8 data bits, no parity, one stop bit,
// binary, no flow control of any kind, no byte stripped or replaced, DTR and RTS on. Every field
// is set, so nothing another program left in the port's state (start, as GetCommState read it)
// stays: a port left stripping zero bytes or replacing bytes with errors would corrupt replies.
DCB serialLineSettings(DCB start, DWORD baud);

} // namespace platform::win
