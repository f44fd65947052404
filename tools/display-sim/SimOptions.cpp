/*
 * Turns the command line into SimOptions. wantsHeadless scans the raw argv before any application
 * object exists, and parseSimOptions checks each option in turn and stops at the first problem,
 * leaving a message in error. Values not given on the command line keep the defaults already held
 * by the SimOptions passed in. A request for help also returns false, with the help text as the
 * error.
 */
#include "SimOptions.h"

#include <QCommandLineParser>
#include <cstring>

bool wantsHeadless(int argc, char** argv)
{
    // Only exact spellings count, so a form like --headless=1 is not seen here.
    for (int i = 1; i < argc; ++i)
        // Help needs no window either.
        if (std::strcmp(argv[i], "--headless") == 0 || std::strcmp(argv[i], "--help") == 0
            || std::strcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

namespace {
// Accepts 1 to 65535, or 0 as well when allowZero is set. For example "0" passes for TCP, where it
// means any free port, but fails for UDP. On failure port is left untouched.
bool parsePort(const QString& text, bool allowZero, std::uint16_t& port)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < (allowZero ? 0 : 1) || value > 65535)
        return false;
    port = std::uint16_t(value);
    return true;
}
} // namespace

bool parseSimOptions(const QStringList& arguments, SimOptions& options, QString& error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays the display for the assistant over loopback: answers QueryMac on a pty (or a serial port), FindHost on UDP, "
        "holds the TCP link, shows the published favourites and asks the PC what the display asks.");
    parser.addHelpOption();
    const QCommandLineOption mac("mac", "The display's MAC address (default 02:00:4C:0A:5E:01).", "xx:xx:xx:xx:xx:xx");
    const QCommandLineOption udp("udp-port", "UDP port FindHost is answered on; the PC's broadcast_port (default 61234).", "port");
    const QCommandLineOption tcp("tcp-port", "TCP port of the link (default 0: any free port).", "port");
    const QCommandLineOption link("link", "Also make a symbolic link to the pty at this path.", "path");
    const QCommandLineOption serial("serial", "Open this serial port (COM5, or a device path) as the display's end of the line, in place of making a pty.", "port");
    const QCommandLineOption noSerial("no-serial", "Make no pty (the MAC is then never reported).");
    const QCommandLineOption headless("headless", "No window: events as lines on stdout, commands on stdin.");
    const QCommandLineOption noFrames("no-frames", "Leave the frame lines out of the headless output (with a window they are in the frame log only).");
    const QCommandLineOption askInfo("ask-info", "Ask every information request once the first list is published.");
    const QCommandLineOption seconds("for", "Quit after this many seconds.", "seconds");
    parser.addOptions({mac, udp, tcp, link, serial, noSerial, headless, noFrames, askInfo, seconds});

    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    // Help goes out through the error path; the caller tells it apart by its text and prints it as
    // usage, not as a failure.
    if (parser.isSet("help")) {
        error = parser.helpText();
        return false;
    }
    // No positional arguments are accepted, and the message names the first one.
    if (!parser.positionalArguments().isEmpty()) {
        error = "unexpected argument " + parser.positionalArguments().first();
        return false;
    }
    if (parser.isSet(mac)) {
        options.engine.mac = parseMac(parser.value(mac));
        // An empty result from parseMac is taken to mean the text was not a valid address.
        if (options.engine.mac.isEmpty()) {
            error = "not a MAC address: " + parser.value(mac);
            return false;
        }
    }
    if (parser.isSet(udp) && !parsePort(parser.value(udp), false, options.engine.udpPort)) {
        error = "not a UDP port: " + parser.value(udp);
        return false;
    }
    if (parser.isSet(tcp) && !parsePort(parser.value(tcp), true, options.engine.tcpPort)) {
        error = "not a TCP port: " + parser.value(tcp);
        return false;
    }
    // --serial takes the place of the pty, so the options that only shape a pty conflict with it.
    if (parser.isSet(serial) && (parser.isSet(link) || parser.isSet(noSerial))) {
        error = QStringLiteral("--serial opens a port: it goes with neither --link nor --no-serial");
        return false;
    }
    if (parser.isSet(serial) && parser.value(serial).trimmed().isEmpty()) {
        error = QStringLiteral("--serial needs a port name");
        return false;
    }
    // These are read even when the option is absent: serialPort and linkPath are then empty, which
    // means no port and no link.
    options.engine.serialPort = parser.value(serial).trimmed();
    options.engine.linkPath = parser.value(link);
    options.engine.serial = !parser.isSet(noSerial);
    options.headless = parser.isSet(headless);
    options.showFrames = !parser.isSet(noFrames);
    options.askInfoOnce = parser.isSet(askInfo);
    if (parser.isSet(seconds)) {
        bool ok = false;
        // "30" gives 30 seconds, while "0", "-5" or "abc" are rejected.
        options.seconds = parser.value(seconds).toInt(&ok);
        if (!ok || options.seconds <= 0) {
            error = "not a number of seconds: " + parser.value(seconds);
            return false;
        }
    }
    return true;
}
