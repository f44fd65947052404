#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// Where the way to the display stands, in one value: the serial line to the board, the display's
// MAC, the discovery, the TCP link and the last publish of the favourites. The run's owner keeps
// the current value; views show word() and userLine().
struct LinkState {
    enum class Word { Connected, Searching, WaitingForMac, SerialUnavailable };

    struct SerialLine {
        QString port;   // the device as opened ("COM1", "/dev/ttyS0"); empty: the run has no serial line
        bool open = false;
        QString reason; // why it is not open, as the system said; empty while open or not tried yet
        bool operator==(const SerialLine&) const = default;
    };
    struct DisplayMac {
        bool known = false; // the display answered with it in this run, so discovery can use it
        QString text;       // six decimal numbers joined by ':'; until known, the one remembered from an earlier run
        bool operator==(const DisplayMac&) const = default;
    };
    struct Discovery {
        bool looking = false;
        QDateTime since;
        bool operator==(const Discovery&) const = default;
    };
    struct Link {
        bool connected = false;
        QString address; // the display's address while connected
        int port = 0;
        QDateTime since;    // when it came up, or when it last went down
        QString dropReason; // why it last went down or failed to come up; empty if it never did
        bool operator==(const Link&) const = default;
    };
    struct Publish {
        int favourites = 0; // how many the last whole-list publish carried
        QDateTime at;       // null: nothing published in this run yet
        bool operator==(const Publish&) const = default;
    };

    SerialLine serial;
    DisplayMac mac;
    Discovery discovery;
    Link link;
    Publish lastPublish;

    bool operator==(const LinkState&) const = default;

    // Linked; else without a MAC an unusable serial port; else waiting for the MAC; else searching.
    Word word() const;
    // "connected", "searching", "waiting-for-mac", "serial-unavailable".
    static const char* wordText(Word word);
    // Every part on one line, for the diagnostic log and technicians.
    QString details() const;
    // The translated line the user sees beside the program's name.
    QString userLine() const;
    // Whether the serial port is known to be unusable (tried and failed).
    bool serialUnavailable() const;
};

Q_DECLARE_METATYPE(LinkState)
