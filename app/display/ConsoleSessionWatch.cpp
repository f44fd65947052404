#include "ConsoleSessionWatch.h"

#include <QFile>
#include <QTimer>

#include "console_session.h"

namespace {
// How often the stand-in file is read; it exists for tests only.
constexpr int kStateFilePollMs = 100;
} // namespace

ConsoleSessionWatch::ConsoleSessionWatch(QObject* parent)
    : QObject(parent)
    , _stateFile(qEnvironmentVariable(kStateFileVariable))
{
    if (!_stateFile.isEmpty()) {
        readStateFile();
        _poll = new QTimer(this);
        _poll->setInterval(kStateFilePollMs);
        connect(_poll, &QTimer::timeout, this, &ConsoleSessionWatch::readStateFile);
        _poll->start();
        return;
    }
    // The Windows backend reports from a thread of its own: the change is taken on this one.
    _system = std::make_unique<platform::ConsoleSession>([this](bool active) {
        QMetaObject::invokeMethod(this, [this, active] { setActive(active); }, Qt::QueuedConnection);
    });
    _active = _system->active();
}

ConsoleSessionWatch::~ConsoleSessionWatch() = default;

QString ConsoleSessionWatch::source() const
{
    if (_system)
        return QString::fromStdString(_system->source());
    return QStringLiteral("the file %1 (%2)").arg(_stateFile, QLatin1String(kStateFileVariable));
}

void ConsoleSessionWatch::readStateFile()
{
    QFile file(_stateFile);
    if (!file.open(QIODevice::ReadOnly))
        return; // kept as it was: a file being replaced is missing for a moment
    const QByteArray state = file.readAll().trimmed();
    if (state == "active")
        setActive(true);
    else if (state == "inactive")
        setActive(false);
}

void ConsoleSessionWatch::setActive(bool active)
{
    if (_active == active)
        return;
    _active = active;
    emit activeChanged(active);
}
