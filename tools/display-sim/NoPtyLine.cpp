/*
 * Stubs for systems without ptys: every pty request fails and points the user at --serial.
 */
#include "SerialLine.h"

bool systemHasPtys()
{
    return false;
}

SerialLine* makePtyLine(const QString&, QObject*, QString& error)
{
    error = QStringLiteral("this system has no ptys: name a serial port with --serial (COM5)");
    return nullptr;
}
