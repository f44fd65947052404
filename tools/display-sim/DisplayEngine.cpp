#include "DisplayEngine.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include "BigEndian.h"
#include "InfoRequests.h"
#include "ComPortLine.h"
#include "SerialLine.h"

namespace {
// Uses commandName when it knows the code, else four hex digits: 0x1a2 becomes "0x01a2", is
// uppercased to "0X01A2", and the prefix is restored to "0x01A2".
QString codeName(std::uint16_t code)
{
    const std::string_view name = commandName(code);
    if (!name.empty())
        return QString::fromLatin1(name.data(), int(name.size()));
    return QStringLiteral("0x%1").arg(code, 4, 16, QChar('0')).toUpper().replace("0X", "0x");
}

QString quoted(const QString& name)
{
    return '"' + name + '"';
}

// How a published icon looks to the display.
QString iconDescription(const QByteArray& icon, bool* valid)
{
    *valid = true;
    // Having no icon counts as valid; valid stays true.
    if (icon.isEmpty())
        return QStringLiteral("without icon");
    QBuffer buffer;
    buffer.setData(icon);
    QImageReader reader(&buffer, "png");
    const QImage image = reader.read();
    // Both the PNG signature and a successful decode are required, so data Qt can decode without
    // the signature, or signed data that fails to decode, is reported as invalid.
    if (!icon.startsWith("\x89PNG\r\n\x1a\n") || image.isNull()) {
        *valid = false;
        return QStringLiteral("with an icon that is not a valid PNG (%1 bytes)").arg(icon.size());
    }
    return QStringLiteral("with PNG icon %1x%2, %3 bytes").arg(image.width()).arg(image.height()).arg(icon.size());
}

QString launcherLine(const LauncherModel& launcher)
{
    QStringList names;
    for (const QString& name : launcher.fullNames())
        names << quoted(name);
    return QStringLiteral("launcher %1 items: %2").arg(names.size()).arg(names.join(", "));
}
} // namespace

QByteArray parseMac(const QString& text)
{
    // Six hex pairs with an optional ':' or '-' before each of the last five, so "aabbccddeeff",
    // "aa:bb:cc:dd:ee:ff" and mixed separators all match; surrounding whitespace is trimmed first.
    static const QRegularExpression pattern("^([0-9A-Fa-f]{2})([:-]?[0-9A-Fa-f]{2}){5}$");
    if (!pattern.match(text.trimmed()).hasMatch())
        return {};
    QString hex = text.trimmed();
    hex.remove(':').remove('-');
    return QByteArray::fromHex(hex.toLatin1());
}

QString macToText(const QByteArray& mac)
{
    // Uppercase pairs joined by colons, a form parseMac accepts back.
    return QString::fromLatin1(mac.toHex(':').toUpper());
}

DisplayEngine::DisplayEngine(EngineOptions options, QObject* parent)
    : QObject(parent)
    , _options(std::move(options))
{
    qRegisterMetaType<SimEvent>();
}

DisplayEngine::~DisplayEngine() = default;

QString DisplayEngine::ptyPath() const
{
    // A port-backed line has a path too, but only a line whose kind is "pty" is reported here.
    return _serial && _serial->kind() == QLatin1String("pty") ? _serial->path() : QString();
}

QString DisplayEngine::serialPath() const
{
    return _serial ? _serial->path() : QString();
}

std::uint16_t DisplayEngine::udpPort() const
{
    return _udp ? _udp->localPort() : 0;
}

std::uint16_t DisplayEngine::tcpPort() const
{
    return _server ? _server->serverPort() : 0;
}

QString DisplayEngine::macText() const
{
    return macToText(_options.mac);
}

bool DisplayEngine::start()
{
    // Checked before anything opens, so a bad MAC fails without creating any channel.
    if (_options.mac.size() != 6) {
        _error = QStringLiteral("the MAC address must have 6 bytes");
        return false;
    }
    // With no serial line wanted none is made; openSerialLine may also succeed without making one.
    if (_options.serial && !openSerialLine())
        return false;

    _udp = new QUdpSocket(this);
    // A failure here or below returns with the objects made so far left in place as children of
    // this engine.
    if (!_udp->bind(QHostAddress::LocalHost, _options.udpPort)) {
        _error = QStringLiteral("cannot bind UDP 127.0.0.1:%1: %2").arg(_options.udpPort).arg(_udp->errorString());
        return false;
    }
    connect(_udp, &QUdpSocket::readyRead, this, &DisplayEngine::onDatagrams);

    _server = new QTcpServer(this);
    if (!_server->listen(QHostAddress::LocalHost, _options.tcpPort)) {
        _error = QStringLiteral("cannot listen on TCP 127.0.0.1:%1: %2").arg(_options.tcpPort).arg(_server->errorString());
        return false;
    }
    connect(_server, &QTcpServer::newConnection, this, &DisplayEngine::onNewConnection);

    // Reported only after every channel is up; without a serial line it reads "pty=none".
    emitEvent(SimEvent::Ready, QStringLiteral("ready %1=%2 udp=127.0.0.1:%3 tcp=127.0.0.1:%4 mac=%5")
                                   .arg(_serial ? _serial->kind() : QStringLiteral("pty"),
                                        _serial ? _serial->path() : QStringLiteral("none"))
                                   .arg(udpPort())
                                   .arg(tcpPort())
                                   .arg(macText()));
    // The line was wanted, but openSerialLine found no ptys and no port or link path, so it
    // returned true without one.
    if (_options.serial && !_serial)
        emitEvent(SimEvent::Warning,
                  QStringLiteral("warning no serial line: this system has no ptys; name a serial port with --serial (COM5)"));
    return true;
}

bool DisplayEngine::openSerialLine()
{
    // A named port takes precedence over making a pty.
    if (!_options.serialPort.isEmpty()) {
        auto* port = new ComPortLine(this);
        const QString error = port->open(_options.serialPort);
        if (!error.isEmpty()) {
            // The failed port is deleted at once, so _serial never holds an unopened line.
            delete port;
            _error = QStringLiteral("cannot open the serial port: %1").arg(error);
            return false;
        }
        _serial = port;
    } else if (!systemHasPtys() && _options.linkPath.isEmpty()) {
        return true; // started without options (from the desktop): the network side still works
    } else {
        QString error;
        _serial = makePtyLine(_options.linkPath, this, error);
        if (!_serial) {
            _error = QStringLiteral("cannot make the serial pty: %1").arg(error);
            return false;
        }
    }
    // Reached only with a line in _serial; the no-pty branch returned above.
    connect(_serial, &SerialLine::bytesReceived, this, &DisplayEngine::onSerialBytes);
    connect(_serial, &SerialLine::lost, this, [this](const QString& reason) {
        emitEvent(SimEvent::Serial, QStringLiteral("serial line lost: %1").arg(reason));
    });
    return true;
}

void DisplayEngine::emitEvent(SimEvent::Kind kind, const QString& line)
{
    emit event(SimEvent{kind, line});
}

// Each frame is reported twice: as frameLogged with its raw bytes, and as a Frame event whose text
// marks a PC frame with '<' and the display's with '>', followed by the bytes in spaced uppercase
// hex.
void DisplayEngine::logFrame(const char* channel, bool fromPc, const QByteArray& frame, std::uint16_t code)
{
    const QString name = codeName(code);
    emit frameLogged(QString::fromLatin1(channel), fromPc, frame, name);
    emitEvent(SimEvent::Frame, QStringLiteral("frame %1 %2 %3 %4")
                                   .arg(QLatin1String(channel), fromPc ? "<" : ">", name,
                                        QString::fromLatin1(frame.toHex(' ').toUpper())));
}

void DisplayEngine::onSerialBytes(const QByteArray& bytes)
{
    _serialReader.feed(bytes);
    // One chunk may complete several frames, so cells are taken until the reader yields none.
    while (CommandCellPtr cell = _serialReader.take()) {
        logFrame("serial", true, cell->fullCmd(), cell->code());
        // Every frame is logged, but only QueryMac gets an answer.
        if (cell->code() != QueryMac)
            continue; // the board answers nothing else on this line
        CommandCell reply(QueryMacReply);
        // The reply data is the 6 MAC bytes followed by 4 zero bytes, 10 bytes in all.
        reply.setData(_options.mac + QByteArray(4, '\0'));
        const QByteArray frame = reply.fullCmd();
        logFrame("serial", false, frame, reply.code());
        _serial->write(frame);
        emitEvent(SimEvent::Serial, QStringLiteral("serial QueryMac answered with mac %1").arg(macText()));
    }
}

void DisplayEngine::onDatagrams()
{
    while (_udp->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = _udp->receiveDatagram();
        const QHostAddress sender = datagram.senderAddress();
        // Non-loopback datagrams are dropped before reaching the reader, so their bytes never mix
        // into frames from local senders.
        if (!sender.isLoopback()) {
            emitEvent(SimEvent::Warning, QStringLiteral("warning datagram from %1 ignored: only loopback is answered")
                                             .arg(sender.toString()));
            continue;
        }
        _udpReader.feed(datagram.data());
        while (CommandCellPtr cell = _udpReader.take()) {
            logFrame("udp", true, cell->fullCmd(), cell->code());
            if (cell->code() != FindHost)
                continue;
            // Only a FindHost carrying exactly this display's MAC is answered; any other value or
            // length is reported and skipped.
            if (cell->data() != _options.mac) {
                emitEvent(SimEvent::Discovery, QStringLiteral("discovery FindHost for mac %1 ignored (this display is %2)")
                                                   .arg(macToText(cell->data()), macText()));
                continue;
            }
            CommandCell reply(FindHostReply);
            reply.setData(QByteArray::fromHex("7f000001") + toBigEndian32(tcpPort()));
            const QByteArray frame = reply.fullCmd();
            logFrame("udp", false, frame, reply.code());
            // The reply goes to the sender's own address and port, not to the configured UDP port.
            _udp->writeDatagram(frame, sender, datagram.senderPort());
            emitEvent(SimEvent::Discovery, QStringLiteral("discovery FindHost from %1:%2 answered with 127.0.0.1:%3")
                                               .arg(sender.toString())
                                               .arg(datagram.senderPort())
                                               .arg(tcpPort()));
        }
    }
}

void DisplayEngine::onNewConnection()
{
    while (QTcpSocket* socket = _server->nextPendingConnection()) {
        // A new connection replaces the current one instead of being refused. The old socket's
        // signals are cut before abort so its disconnection never reaches onClientGone, and
        // deleteLater defers its destruction to the event loop.
        if (_client) {
            emitEvent(SimEvent::Link, QStringLiteral("link replaced by a new connection"));
            QTcpSocket* old = _client;
            _client = nullptr;
            old->disconnect(this);
            old->abort();
            old->deleteLater();
        }
        _client = socket;
        // Turns off Nagle's delay so small command frames go out at once.
        _client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // A fresh reader discards any partial frame left from the previous link.
        _tcpReader = DisplayFrameReader();
        connect(_client, &QTcpSocket::readyRead, this, &DisplayEngine::onClientBytes);
        connect(_client, &QTcpSocket::disconnected, this, &DisplayEngine::onClientGone);
        emitEvent(SimEvent::Link, QStringLiteral("link connected from %1:%2")
                                      .arg(socket->peerAddress().toString())
                                      .arg(socket->peerPort()));
        emit linkChanged(true);
    }
}

void DisplayEngine::onClientGone()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    // Only the current client's disconnection clears the link; any other sender is ignored.
    if (!socket || socket != _client)
        return;
    _client = nullptr;
    socket->deleteLater();
    emitEvent(SimEvent::Link, QStringLiteral("link closed by the PC"));
    emit linkChanged(false);
}

bool DisplayEngine::dropLink()
{
    if (!_client)
        return false;
    QTcpSocket* socket = _client;
    _client = nullptr;
    // Same teardown order as a replaced link: clear _client, cut the signals, then abort, so
    // onClientGone does not report the close a second time.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emitEvent(SimEvent::Link, QStringLiteral("link dropped by the display"));
    emit linkChanged(false);
    return true;
}

void DisplayEngine::onClientBytes()
{
    if (!_client)
        return;
    _tcpReader.feed(_client->readAll());
    while (CommandCellPtr cell = _tcpReader.take()) {
        logFrame("tcp", true, cell->fullCmd(), cell->code());
        handleTcpCell(cell);
        // Slots connected to the events emitted while handling a cell run at once and may call
        // dropLink; the remaining cells are then abandoned.
        if (!_client)
            return;
    }
}

bool DisplayEngine::sendTcp(CommandCell cell)
{
    if (!_client)
        return false;
    const QByteArray frame = cell.fullCmd();
    logFrame("tcp", false, frame, cell.code());
    // True only when the socket accepted the whole frame into its write buffer; the frame has been
    // logged either way.
    return _client->write(frame) == frame.size();
}

void DisplayEngine::handleTcpCell(const CommandCellPtr& cell)
{
    const std::uint16_t code = cell->code();
    switch (code) {
    case ItemsBegin:
    case GroupBegin:
    case GroupEnd:
    case ItemBegin:
    case ItemIcon:
    case ItemEnd:
    case ItemsEnd:
    case RemoveItem:
        handleItemCell(cell);
        return;
    case Heartbeat:
        // Each heartbeat is echoed with a status-0 reply; the event shows its 32-bit big-endian
        // counter, or 0 when the data is not 4 bytes.
        sendTcp(cell->makeReply(0));
        emitEvent(SimEvent::Heartbeat, QStringLiteral("heartbeat %1")
                                           .arg(cell->data().size() == 4 ? fromBigEndian32(cell->data().constData()) : 0));
        return;
    case OpenAppReply:
        emitEvent(SimEvent::Open, QStringLiteral("open %1 answered status %2")
                                      .arg(quoted(QString::fromUtf8(cell->data())))
                                      .arg(cell->status()));
        return;
    case SleepPcReply:
        emitEvent(SimEvent::Sleep, QStringLiteral("sleep answered %1").arg(describeReply(*cell)));
        return;
    default:
        break;
    }
    // Info replies are recognised by range and an odd code; subtracting 1 gives the request code,
    // so reply R is reported as the answer to request R − 1.
    if (code >= GetAccentColorReply && code <= GetNetReceiveRateReply && (code & 1)) {
        const QString answer = describeReply(*cell);
        emit infoAnswered(quint16(code - 1), answer);
        emitEvent(SimEvent::Info, QStringLiteral("info %1: %2").arg(codeName(std::uint16_t(code - 1)), answer));
        return;
    }
    // Any other code, including requests only the display should send, is just warned about.
    emitEvent(SimEvent::Warning, QStringLiteral("warning unexpected %1 from the PC").arg(codeName(code)));
}

void DisplayEngine::handleItemCell(const CommandCellPtr& cell)
{
    const LauncherChange change = _launcher.feed(*cell);
    // Every item cell is acknowledged with status 0 before its effect is examined, even one the
    // model reports as a problem.
    sendTcp(cell->makeReply(0));
    switch (change.kind) {
    case LauncherChange::Published: {
        bool valid = true;
        // find cannot return null here: a Published change names the item just stored.
        const QString icon = iconDescription(_launcher.find(change.name)->icon, &valid);
        emitEvent(SimEvent::Published, QStringLiteral("published %1 %2").arg(quoted(change.name), icon));
        if (!valid)
            emitEvent(SimEvent::Warning, QStringLiteral("warning icon of %1 is not a valid PNG").arg(quoted(change.name)));
        emit launcherChanged();
        break;
    }
    case LauncherChange::ListEnded:
        emitEvent(SimEvent::Launcher, launcherLine(_launcher));
        break;
    case LauncherChange::Removed:
        // A removal reports the name, then the whole remaining launcher.
        emitEvent(SimEvent::Removed, QStringLiteral("removed %1").arg(quoted(change.name)));
        emitEvent(SimEvent::Launcher, launcherLine(_launcher));
        emit launcherChanged();
        break;
    case LauncherChange::Problem:
        emitEvent(SimEvent::Warning, QStringLiteral("warning %1").arg(change.detail));
        break;
    case LauncherChange::None:
        break;
    }
}

bool DisplayEngine::openApp(const QString& name)
{
    CommandCell request(OpenApp);
    request.setData(name);
    // The Open event is emitted only once the request has gone out.
    if (!sendTcp(request))
        return false;
    emitEvent(SimEvent::Open, QStringLiteral("open %1 requested").arg(quoted(name)));
    return true;
}

bool DisplayEngine::requestInfo(std::uint16_t code)
{
    return sendTcp(CommandCell(code));
}

bool DisplayEngine::requestAllInfo()
{
    // Stops at the first request that fails to send, so the later ones are not sent at all.
    for (const InfoRequest& request : infoRequests())
        if (!requestInfo(request.code))
            return false;
    return true;
}

bool DisplayEngine::requestSleep()
{
    if (!sendTcp(CommandCell(SleepPc)))
        return false;
    emitEvent(SimEvent::Sleep, QStringLiteral("sleep requested"));
    return true;
}
