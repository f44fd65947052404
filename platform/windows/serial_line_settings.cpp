#include "serial_line_settings.h"

namespace platform::win {

DCB serialLineSettings(DCB start, DWORD baud)
{
    DCB settings = start;
    settings.DCBlength = sizeof settings;
    settings.BaudRate = baud;
    settings.fBinary = TRUE;
    settings.fParity = FALSE;
    settings.fOutxCtsFlow = FALSE;
    settings.fOutxDsrFlow = FALSE;
    settings.fDtrControl = DTR_CONTROL_ENABLE;
    settings.fDsrSensitivity = FALSE;
    settings.fTXContinueOnXoff = TRUE;
    settings.fOutX = FALSE;
    settings.fInX = FALSE;
    settings.fErrorChar = FALSE;
    settings.fNull = FALSE;
    settings.fRtsControl = RTS_CONTROL_ENABLE;
    settings.fAbortOnError = FALSE;
    settings.fDummy2 = 0;
    settings.wReserved = 0;
    // Used only with software flow control, which is off; values every driver accepts (below its
    // input buffer's size, distinct characters).
    settings.XonLim = 2048;
    settings.XoffLim = 512;
    settings.ByteSize = 8;
    settings.Parity = NOPARITY;
    settings.StopBits = ONESTOPBIT;
    settings.XonChar = 0x11;
    settings.XoffChar = 0x13;
    settings.ErrorChar = 0;
    settings.EofChar = 0;
    settings.EvtChar = 0;
    settings.wReserved1 = 0;
    return settings;
}

} // namespace platform::win
