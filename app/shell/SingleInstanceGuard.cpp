/*
 * Wraps platform::SingleInstance for the GUI. anotherCopyRuns claims the rendezvous; when this
 * copy is the primary, a socket notifier on the listening descriptor calls serve. serve handles
 * one later copy per call, raising wakeUpRequested and, when setStateAnswer gave one, returning
 * the state text.
 */
#include "SingleInstanceGuard.h"

#include <QDebug>
#include <QSocketNotifier>

SingleInstanceGuard::SingleInstanceGuard(const QString& applicationName, const QString& folder, QObject* parent)
    : QObject(parent)
    , _instance(applicationName.toStdString(), folder.toStdString())
{
}

QString SingleInstanceGuard::rendezvous() const
{
    return QString::fromStdString(_instance.socketPath());
}

bool SingleInstanceGuard::anotherCopyRuns()
{
    using Claim = platform::SingleInstance::Claim;
    switch (_instance.claim()) {
    case Claim::Primary: {
        // The notifier is a child of this object, so it lives as long as the guard, and each time
        // the descriptor is readable it calls serve.
        auto* notifier = new QSocketNotifier(_instance.listeningDescriptor(), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &SingleInstanceGuard::serve);
        qDebug().noquote() << "[window hwnd---->" << "0x0" << "]";
        return false;
    }
    case Claim::AnotherCopyRuns:
        qDebug().noquote() << "[window hwnd---->" << rendezvous() << "]";
        return true;
    // Without a rendezvous this copy runs as the only one but installs no notifier, so later
    // copies cannot wake it.
    case Claim::Unavailable:
        qDebug().noquote() << "[window hwnd---->" << "0x0" << "]";
        qWarning().noquote() << "no single-instance rendezvous at" << rendezvous() << "- running without one";
        return false;
    }
    return false;
}

bool SingleInstanceGuard::wakeRunningCopy()
{
    const bool answered = _instance.wakeRunningCopy();
    if (!answered)
        qWarning().noquote() << "the running copy did not answer the wake-up";
    return answered;
}

std::optional<QByteArray> SingleInstanceGuard::askRunningCopyState(std::chrono::milliseconds timeout)
{
    const auto answer = _instance.askRunningCopyState(timeout);
    if (!answer) {
        qWarning().noquote() << "the running copy did not answer the state question";
        return std::nullopt;
    }
    return QByteArray::fromStdString(*answer);
}

void SingleInstanceGuard::setStateAnswer(std::function<QByteArray()> answer)
{
    _stateAnswer = std::move(answer);
}

void SingleInstanceGuard::serve()
{
    std::function<std::string()> stateAnswer;
    // The wrapper converts the answer to std::string for the platform layer and logs each
    // question; with no answer set, it stays empty.
    if (_stateAnswer)
        stateAnswer = [this] {
            qDebug() << "a later copy asked for the link's state";
            return _stateAnswer().toStdString();
        };
    _instance.serveOne([this] { emit wakeUpRequested(); }, stateAnswer);
}
