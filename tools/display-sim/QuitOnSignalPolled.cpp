#include "QuitOnSignal.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>

// Where signals cannot wake the event loop through a pipe: the handler sets a flag that a timer
// looks at.
namespace {
volatile std::sig_atomic_t g_signalled = 0;

extern "C" void onSignal(int)
{
    g_signalled = 1;
}
} // namespace

QuitOnSignal::QuitOnSignal(QObject* parent)
    : QObject(parent)
{
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [] {
        if (g_signalled)
            QCoreApplication::quit();
    });
    timer->start(100);
}
