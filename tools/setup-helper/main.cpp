// setup-helper.exe: what the Windows installer and uninstaller of Corvane assistant cannot do in
// their own script (see SetupHelper.h). Built without Qt and with the C++ runtime linked in, so
// it runs from the installer's temporary folder before anything is installed.
#include "SetupHelper.h"
#include "arguments.h"

int main(int argc, char** argv)
{
    return setuphelper::run(platform::commandLineArguments(argc, argv));
}
