/*
 * Collects Qt log messages from all threads into a process-wide list while a DebugCapture exists.
 * The constructor clears the list and installs the handler, and the destructor restores the
 * previous one. Readers take the same mutex, and waitCount sleeps on a condition variable notified
 * after each message.
 */
#include "DebugCapture.h"

#include <QtGlobal>
#include <condition_variable>
#include <mutex>

namespace corvane::test {
namespace {
std::mutex g_lock;
std::condition_variable g_changed;
QStringList g_lines;
QtMessageHandler g_previous = nullptr;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    {
        std::lock_guard lock(g_lock);
        g_lines << message;
    }
    // Notifies after the lock is released, so woken waiters can take it at once.
    g_changed.notify_all();
}

// The caller must hold g_lock.
int countLocked(const QString& text)
{
    int n = 0;
    for (const auto& line : g_lines)
        n += line.contains(text) ? 1 : 0;
    return n;
}
} // namespace

DebugCapture::DebugCapture()
{
    std::lock_guard lock(g_lock);
    g_lines.clear();
    g_previous = qInstallMessageHandler(capture);
}

DebugCapture::~DebugCapture()
{
    // The recorded lines are kept, not cleared.
    qInstallMessageHandler(g_previous);
}

QStringList DebugCapture::lines() const
{
    std::lock_guard lock(g_lock);
    return g_lines;
}

int DebugCapture::count(const QString& text) const
{
    std::lock_guard lock(g_lock);
    return countLocked(text);
}

bool DebugCapture::waitCount(const QString& text, int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(g_lock);
    // Rechecked on every wakeup. Returns false if the count is still short when the timeout
    // expires.
    return g_changed.wait_for(lock, timeout, [&] { return countLocked(text) >= count; });
}

} // namespace corvane::test
