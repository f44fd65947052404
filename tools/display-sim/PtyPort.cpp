/*
 * Creates the display's pty pair and moves bytes through its master. open makes, unlocks and
 * raw-configures the pair, can link a path to the slave, and arms a read notifier whose onReadable
 * emits what arrived; write sends bytes back. The destructor closes both descriptors and removes
 * the link.
 */
#include "PtyPort.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

bool systemHasPtys()
{
    return true;
}

SerialLine* makePtyLine(const QString& linkPath, QObject* parent, QString& error)
{
    // On failure the port is deleted here, and its destructor closes whatever descriptors open had
    // already taken.
    auto* pty = new PtyPort(parent);
    if (pty->open(linkPath))
        return pty;
    error = pty->errorString();
    delete pty;
    return nullptr;
}

PtyPort::PtyPort(QObject* parent)
    : SerialLine(parent)
{
}

PtyPort::~PtyPort()
{
    delete _notifier;
    if (_slave >= 0)
        ::close(_slave);
    if (_master >= 0)
        ::close(_master);
    if (!_linkPath.isEmpty())
        QFile::remove(_linkPath);
}

bool PtyPort::fail(const QString& what)
{
    // Called right after the failing call, so errno still holds its reason; returning false lets
    // open return it directly.
    _error = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool PtyPort::open(const QString& linkPath)
{
    // Non-blocking, so the loop in onReadable ends on EAGAIN rather than stalling the event loop.
    _master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (_master < 0)
        return fail("posix_openpt");
    if (::grantpt(_master) != 0 || ::unlockpt(_master) != 0)
        return fail("unlockpt");
    char name[128];
    if (::ptsname_r(_master, name, sizeof name) != 0)
        return fail("ptsname");
    _slavePath = QString::fromLocal8Bit(name);

    _slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (_slave < 0)
        return fail("open " + _slavePath);
    termios raw{};
    if (::tcgetattr(_slave, &raw) != 0)
        return fail("tcgetattr");
    ::cfmakeraw(&raw);
    ::cfsetspeed(&raw, B9600);
    if (::tcsetattr(_slave, TCSANOW, &raw) != 0)
        return fail("tcsetattr");

    if (!linkPath.isEmpty()) {
        // Any file already at the link path is replaced.
        QFile::remove(linkPath);
        if (::symlink(name, QFile::encodeName(linkPath).constData()) != 0)
            return fail("symlink " + linkPath);
        _linkPath = linkPath;
    }

    _notifier = new QSocketNotifier(_master, QSocketNotifier::Read, this);
    connect(_notifier, &QSocketNotifier::activated, this, &PtyPort::onReadable);
    return true;
}

void PtyPort::onReadable()
{
    QByteArray bytes;
    char buffer[4096];
    // Drains the master so that one activation yields one bytesReceived.
    for (;;) {
        const ssize_t n = ::read(_master, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: drained
    }
    if (!bytes.isEmpty())
        emit bytesReceived(bytes);
}

void PtyPort::write(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A short write moves p on by what was taken; any error but EINTR drops the rest.
        const ssize_t n = ::write(_master, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return; // a full line buffer drops the rest, as a serial line would
        }
        p += n;
        left -= n;
    }
}
