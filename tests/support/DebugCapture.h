#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

namespace corvane::test {

// Records the debug stream of every thread while it exists (one instance at a time).
class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    QStringList lines() const;
    // Number of recorded lines containing the text.
    int count(const QString& text) const;
    bool waitCount(const QString& text, int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
};

} // namespace corvane::test
