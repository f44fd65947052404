/*
 * Derives a version string from the compiler's date text, and keeps the program's version in one
 * function-local static that appVersion reads and setAppVersion replaces.
 */
#include "AppVersion.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
QByteArray& versionStore()
{
    static QByteArray version;
    return version;
}
} // namespace

QByteArray versionFromBuildDate(const char* buildDate)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string date = buildDate ? buildDate : "";
    // The shortest well-formed text is "Mmm D YYYY"; anything shorter gives zeros.
    int year = 0, month = 0, day = 0;
    if (date.size() >= 8) {
        // The year is the last four characters minus 2000: "Jul  7 2022" gives 22.
        year = std::atoi(date.substr(date.size() - 4).c_str()) - 2000;
        // A month name outside the table leaves 0.
        for (int i = 0; i < 12; ++i)
            if (date.compare(0, 3, months[i]) == 0)
                month = i + 1;
        // The day is the text between the month and the year, with blanks trimmed: "  7 " gives 7.
        std::string dayText = date.substr(3, date.size() - 7);
        while (!dayText.empty() && static_cast<unsigned char>(dayText.front()) < '!')
            dayText.erase(0, 1);
        while (!dayText.empty() && static_cast<unsigned char>(dayText.back()) < '!')
            dayText.pop_back();
        day = std::atoi(dayText.c_str());
    }
    char buffer[100];
    std::memset(buffer, 0, sizeof buffer);
    std::snprintf(buffer, sizeof buffer, "2.%02d.%02d.%02d-D", year, month, day);
    return QByteArray(buffer);
}

const QByteArray& appVersion()
{
    return versionStore();
}

void setAppVersion(const QByteArray& version)
{
    versionStore() = version;
}
