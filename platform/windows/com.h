#pragma once

#include <objbase.h>

#include <exception>
#include <thread>
#include <type_traits>

namespace platform::win {

// The apartment the shell documents for its calls (item images, file information, opening
// through a handler): single-threaded, with OLE1 DDE off.
constexpr DWORD kShellApartment = COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE;

// COM for the calling thread for the life of the object, in the multithreaded apartment unless
// told otherwise; a thread already in another apartment keeps it and is not uninitialised here.
class ComScope {
public:
    explicit ComScope(DWORD apartment = COINIT_MULTITHREADED) : _result(CoInitializeEx(nullptr, apartment)) {}
    ~ComScope()
    {
        if (SUCCEEDED(_result))
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

    // False when the thread was in the other apartment already and stays there.
    bool entered() const { return SUCCEEDED(_result); }

private:
    HRESULT _result;
};

// Runs call in the shell's apartment and returns its result: on this thread when it is free or
// single-threaded already, else (a thread of the multithreaded apartment) on a short-lived
// thread of its own, which this one waits for. An exception of call reaches the caller.
template <typename Call>
auto inShellApartment(Call&& call) -> std::invoke_result_t<Call&>
{
    using Result = std::invoke_result_t<Call&>;
    {
        ComScope here(kShellApartment);
        if (here.entered())
            return call();
    }
    std::exception_ptr failure;
    if constexpr (std::is_void_v<Result>) {
        std::thread([&] {
            ComScope apartment(kShellApartment);
            try {
                call();
            } catch (...) {
                failure = std::current_exception();
            }
        }).join();
        if (failure)
            std::rethrow_exception(failure);
    } else {
        Result result{};
        std::thread([&] {
            ComScope apartment(kShellApartment);
            try {
                result = call();
            } catch (...) {
                failure = std::current_exception();
            }
        }).join();
        if (failure)
            std::rethrow_exception(failure);
        return result;
    }
}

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
