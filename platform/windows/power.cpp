#include "power.h"

#include "stand_in.h"

#include <windows.h>
#include <shellapi.h>

namespace platform {

int suspendMachine()
{
    if (stand_in::record("sleep"))
        return 0;
    // Hibernation is switched off first so that the suspend call means sleep, not hibernate.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", L"cmd.exe",
                      L" /c powercfg -hibernate off | Rundll32.exe Powrprof.dll,SetSuspendState Sleep", nullptr,
                      SW_HIDE));
    return result > 32 ? 0 : 1;
}

} // namespace platform
