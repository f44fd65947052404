/*
 * A null value removes the variable, while an empty but non-null value sets it to empty.
 */
#include "TestEnvironment.h"

namespace corvane::test {

void setVariable(const char* name, const QString& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value.toUtf8());
}

} // namespace corvane::test
