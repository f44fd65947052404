// e2e_make_shortcut <shortcut.lnk> <target>: writes a shortcut through the shell link for the
// end-to-end test of the Windows program (a Linux program, which cannot write one itself). The
// names are read from the UTF-16 command line, so they may hold any letter.
#include <windows.h>
#include <shellapi.h>

#include "WinFixtures.h"

int main()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 3)
        return 2;
    wintest::ShortcutFields fields;
    fields.target = arguments[2];
    const bool written = wintest::writeShortcut(arguments[1], fields);
    LocalFree(arguments);
    return written ? 0 : 1;
}
