#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include <objbase.h>

#include "com.h"

namespace {
// The calling thread's apartment, or -1 outside COM.
int apartmentOfThisThread()
{
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) ? int(type) : -1;
}
} // namespace

// The shell's calls run in a single-threaded apartment whatever thread asks for them, and the
// asking thread keeps its own apartment.
TEST(ShellApartment, CallsRunSingleThreadedFromAnyThreadWhichKeepsItsOwnApartment)
{
    struct Case {
        const char* thread;
        bool initialise;
        DWORD apartment;
    };
    const Case cases[] = {
        {"a thread outside COM", false, 0},
        {"a thread of the multithreaded apartment", true, COINIT_MULTITHREADED},
        {"a single-threaded thread", true, COINIT_APARTMENTTHREADED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thread);
        int inside = -2;
        int before = -2;
        int after = -2;
        std::thread([&] {
            if (c.initialise)
                CoInitializeEx(nullptr, c.apartment);
            before = apartmentOfThisThread();
            inside = platform::win::inShellApartment([] { return apartmentOfThisThread(); });
            after = apartmentOfThisThread();
            if (c.initialise)
                CoUninitialize();
        }).join();
        // The first single-threaded apartment of a process is its main one.
        EXPECT_TRUE(inside == int(APTTYPE_STA) || inside == int(APTTYPE_MAINSTA)) << inside;
        EXPECT_EQ(after, before);
    }
}

TEST(ShellApartment, AFailureOfTheCallReachesTheCaller)
{
    std::thread([] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        EXPECT_THROW(platform::win::inShellApartment([]() -> int { throw std::runtime_error("shell call failed"); }),
                     std::runtime_error);
        CoUninitialize();
    }).join();
}
