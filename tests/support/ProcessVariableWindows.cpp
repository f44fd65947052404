#include "TestEnvironment.h"

#include <cstdlib>
#include <windows.h>

namespace corvane::test {

void setVariable(const char* name, const QString& value)
{
    // Qt's qputenv goes through the ANSI code page here; the wide calls keep every letter for
    // both the C runtime's copy (qEnvironmentVariable) and the system's (GetEnvironmentVariableW).
    const std::wstring wideName = QString::fromLatin1(name).toStdWString();
    const std::wstring wideValue = value.toStdWString();
    SetEnvironmentVariableW(wideName.c_str(), value.isNull() ? nullptr : wideValue.c_str());
    _wputenv_s(wideName.c_str(), value.isNull() ? L"" : wideValue.c_str());
}

} // namespace corvane::test
