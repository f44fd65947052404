#pragma once

#include <objbase.h>

namespace platform::win {

// COM for the calling thread (multithreaded apartment) for the life of the object; a thread
// already in another apartment keeps it and is not uninitialised here.
class ComScope {
public:
    ComScope() : _result(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~ComScope()
    {
        if (SUCCEEDED(_result))
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT _result;
};

// Releases a COM interface pointer when it goes.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { reset(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;

    T* get() const { return _p; }
    T* operator->() const { return _p; }
    explicit operator bool() const { return _p != nullptr; }
    T** put()
    {
        reset();
        return &_p;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }
    void reset()
    {
        if (_p)
            _p->Release();
        _p = nullptr;
    }

private:
    T* _p = nullptr;
};

} // namespace platform::win
