#include "wmi.h"

#include "com.h"
#include "wide.h"

#include <memory>
#include <mutex>

#include <windows.h>
#include <wbemcli.h>

namespace platform::win {
namespace {

struct Connection {
    ComScope com; // the thread's apartment, for as long as the thread keeps the connection
    std::wstring nameSpace;
    ComPtr<IWbemLocator> locator;
    ComPtr<IWbemServices> services;

    void close()
    {
        services.reset();
        locator.reset();
        nameSpace.clear();
    }

    bool connect(const std::wstring& wanted)
    {
        if (services && nameSpace == wanted)
            return true;
        close();
        static std::once_flag security;
        std::call_once(security, [] {
            // Fails with RPC_E_TOO_LATE when the process already set it; either way WMI works.
            CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT,
                                 RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE, nullptr);
        });
        BSTR path = SysAllocString(wanted.c_str());
        const bool connected
            = SUCCEEDED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                                         locator.putVoid()))
            && SUCCEEDED(locator->ConnectServer(path, nullptr, nullptr, nullptr, 0, nullptr, nullptr, services.put()))
            && SUCCEEDED(CoSetProxyBlanket(services.get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                                           RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE));
        SysFreeString(path);
        if (!connected) {
            close();
            return false;
        }
        nameSpace = wanted;
        return true;
    }
};

// Kept until the process ends: releasing WMI's objects while the process exits never returns.
Connection& connection()
{
    thread_local Connection* perThread = new Connection;
    return *perThread;
}

// A property value as text; false for values of no text form (null, other types).
bool toText(const VARIANT& value, std::string& text)
{
    switch (value.vt) {
    case VT_I4:
        text = std::to_string(value.lVal);
        return true;
    case VT_UI4:
        text = std::to_string(value.ulVal);
        return true;
    case VT_UI1:
        text = std::to_string(value.bVal);
        return true;
    case VT_BOOL:
        text = value.boolVal ? "true" : "false";
        return true;
    case VT_BSTR:
        text = value.bstrVal ? wide::toUtf8(value.bstrVal) : std::string();
        return true;
    case VT_ARRAY | VT_BSTR: {
        BSTR* items = nullptr;
        if (!value.parray || FAILED(SafeArrayAccessData(value.parray, reinterpret_cast<void**>(&items))))
            return false;
        const bool any = value.parray->rgsabound[0].cElements > 0;
        if (any)
            text = items[0] ? wide::toUtf8(items[0]) : std::string();
        SafeArrayUnaccessData(value.parray);
        return any;
    }
    default:
        return false;
    }
}

// How long one query may take to deliver all its objects. A hung or overloaded WMI service
// otherwise keeps the caller waiting for good; the answer is then "not available".
constexpr ULONGLONG queryBudgetMs = 5000;

// Calls onObject for each object of the class until it returns false; false when the query
// failed or its objects did not all come within the budget (what onObject saw is then void).
template <typename OnObject>
bool forEachObject(const std::wstring& nameSpace, const std::wstring& className, OnObject onObject)
{
    Connection& wmi = connection();
    if (!wmi.connect(nameSpace))
        return false;
    BSTR language = SysAllocString(L"WQL");
    BSTR query = SysAllocString((L"SELECT * FROM " + className).c_str());
    ComPtr<IEnumWbemClassObject> objects;
    const ULONGLONG deadline = GetTickCount64() + queryBudgetMs;
    const HRESULT result = wmi.services->ExecQuery(
        language, query, WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr, objects.put());
    SysFreeString(language);
    SysFreeString(query);
    if (FAILED(result) || !objects)
        return false;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline)
            return false;
        ComPtr<IWbemClassObject> object;
        ULONG returned = 0;
        // WBEM_S_FALSE with nothing returned is the end; WBEM_S_TIMEDOUT and errors are failures.
        const HRESULT next = objects->Next(LONG(deadline - now), 1, object.put(), &returned);
        if (next == WBEM_S_FALSE && returned == 0)
            return true;
        if ((next != WBEM_S_NO_ERROR && next != WBEM_S_FALSE) || returned == 0)
            return false;
        if (!onObject(object.get()))
            return true;
    }
}

} // namespace

std::vector<std::string> wmiQuery(const std::wstring& nameSpace, const std::wstring& className,
                                  const std::wstring& property)
{
    std::vector<std::string> texts;
    const bool complete = forEachObject(nameSpace, className, [&](IWbemClassObject* object) {
        VARIANT value;
        VariantInit(&value);
        if (FAILED(object->Get(property.c_str(), 0, &value, nullptr, nullptr)))
            return false;
        std::string text;
        if (toText(value, text))
            texts.push_back(std::move(text));
        VariantClear(&value);
        return true;
    });
    if (!complete)
        texts.clear();
    return texts;
}

std::vector<std::map<std::wstring, std::string>> wmiRows(const std::wstring& nameSpace, const std::wstring& className,
                                                         const std::vector<std::wstring>& properties)
{
    std::vector<std::map<std::wstring, std::string>> rows;
    const bool complete = forEachObject(nameSpace, className, [&](IWbemClassObject* object) {
        std::map<std::wstring, std::string> row;
        for (const auto& property : properties) {
            VARIANT value;
            VariantInit(&value);
            std::string text;
            if (SUCCEEDED(object->Get(property.c_str(), 0, &value, nullptr, nullptr)) && toText(value, text))
                row[property] = std::move(text);
            VariantClear(&value);
        }
        rows.push_back(std::move(row));
        return true;
    });
    if (!complete)
        rows.clear();
    return rows;
}

} // namespace platform::win
