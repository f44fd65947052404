/*
 * Runs the nft tool to add a private table whose input chain drops TCP packets from one source
 * port, and deletes that table on destruction. Setup stops at its first failing step and keeps
 * that step's error text.
 */
#include "PacketDrop.h"

#include <QProcess>
#include <QStandardPaths>

namespace corvane::test {

namespace {
bool runNft(const QStringList& arguments, QString* error)
{
    QProcess nft;
    nft.start(QStringLiteral("nft"), arguments);
    // A timeout, a crash or a non-zero exit all count as failure; the error text is stderr
    // followed by QProcess's own error string.
    if (!nft.waitForFinished(30000) || nft.exitStatus() != QProcess::NormalExit || nft.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(nft.readAllStandardError()) + nft.errorString();
        return false;
    }
    return true;
}
} // namespace

PacketDrop::PacketDrop(unsigned short sourcePort)
    : _table(QStringLiteral("corvane_drop_%1").arg(sourcePort))
{
    if (QStandardPaths::findExecutable(QStringLiteral("nft")).isEmpty()) {
        _error = QStringLiteral("nft is not installed");
        return;
    }
    const QString port = QString::number(sourcePort);
    // The && chain stops at the first failing command, so _error describes that command.
    _available = runNft({"add", "table", "inet", _table}, &_error)
        && runNft({"add", "chain", "inet", _table, "input", "{ type filter hook input priority 0 ; }"}, &_error)
        && runNft({"add", "rule", "inet", _table, "input", "tcp", "sport", port, "drop"}, &_error);
    // A partly built table is removed; passing nullptr keeps the earlier error.
    if (!_available)
        runNft({"delete", "table", "inet", _table}, nullptr);
}

PacketDrop::~PacketDrop()
{
    // The table is deleted only when setup fully succeeded.
    if (_available)
        runNft({"delete", "table", "inet", _table}, nullptr);
}

} // namespace corvane::test
