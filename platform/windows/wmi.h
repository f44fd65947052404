#pragma once

#include <map>
#include <string>
#include <vector>

// Reads WMI classes. The connection is kept per thread between calls and made again when
// another namespace is asked for; every failure gives an empty list, and so does a query whose
// objects do not all come within a few seconds. Making the connection cannot be bounded (it can
// take minutes after logon or on a hung service): callers that must not wait call from a thread
// of their own.
namespace platform::win {

// The property of every object of className in the namespace, as text, in WMI's order; the
// first object whose property cannot be read ends the list.
std::vector<std::string> wmiQuery(const std::wstring& nameSpace, const std::wstring& className,
                                  const std::wstring& property);

// Several properties of every object, one map per object (a property that cannot be read or is
// null is left out).
std::vector<std::map<std::wstring, std::string>> wmiRows(const std::wstring& nameSpace, const std::wstring& className,
                                                         const std::vector<std::wstring>& properties);

} // namespace platform::win
