#pragma once

#include <QByteArray>

// "2.YY.MM.DD-D" from a compiler date text such as "Jul  7 2022" (gives 2.22.07.07-D).
QByteArray versionFromBuildDate(const char* buildDate);

// The program's version string, set once at start-up.
const QByteArray& appVersion();
void setAppVersion(const QByteArray& version);
