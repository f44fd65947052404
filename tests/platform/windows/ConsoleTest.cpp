#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include "console.h"

namespace {
using platform::console::Destination;
using platform::console::Stream;

// What write() put into a pipe given as the program's standard handle of the stream.
std::string writtenThroughAPipe(Stream stream, const std::string& text, Destination& where)
{
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, nullptr, 1 << 16))
        return "<no pipe>";
    const DWORD which = stream == Stream::Error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    const HANDLE saved = GetStdHandle(which);
    SetStdHandle(which, writeEnd);
    where = platform::console::write(stream, text, "Corvane assistant");
    SetStdHandle(which, saved);
    CloseHandle(writeEnd);
    std::string got;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0)
        got.append(buffer, read);
    CloseHandle(readEnd);
    return got;
}
} // namespace

// A windowed program run with its output redirected (a pipe, a file, the tests) answers there,
// in UTF-8 whatever the code page; the console and message-box paths need a real desktop.
TEST(WindowsConsole, TextGoesToTheStandardHandleTheProgramWasGivenAsUtf8)
{
    const std::string text = "Settings: C:\\Users\\Андрей Müller\\AppData 中文\nsecond line\n";
    for (const Stream stream : {Stream::Output, Stream::Error}) {
        Destination where = Destination::Nowhere;
        EXPECT_EQ(writtenThroughAPipe(stream, text, where), text);
        EXPECT_EQ(where, Destination::StandardStream);
    }
}
