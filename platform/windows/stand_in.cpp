#include "stand_in.h"

#include "wide.h"

#include <windows.h>

namespace platform::stand_in {

bool record(const std::string& line)
{
    const std::string path = wide::environment(L"CORVANE_STAND_IN_LOG");
    if (path.empty())
        return false;
    // Opened for appending only, so lines of several processes never overwrite each other.
    HANDLE file = CreateFileW(wide::fromUtf8(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return true;
    const std::string text = line + '\n';
    DWORD written = 0;
    WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
    return true;
}

} // namespace platform::stand_in
