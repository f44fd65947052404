#include "power.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace platform {

int suspendMachine()
{
    char program[] = "systemctl";
    char verb[] = "suspend";
    char* argv[] = {program, verb, nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return 1;
    // Reaped in the background so the caller never waits for the suspend to finish.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return 0;
}

} // namespace platform
