/*
 * Checks how LinkState turns its serial line, display MAC and link parts into a status word, that
 * word's text, a one-line message for the user and a single-line details string. A helper builds
 * states from a serial line and a MAC, optionally marked as connected to a fixed address and time.
 * Table-driven cases then compare each output with exact strings.
 */
#include <gmock/gmock.h>

#include "LinkState.h"

namespace {

// When connected is set, the link gets a fixed address, port and time that the expected strings
// can quote; otherwise the link keeps its defaults.
LinkState state(LinkState::SerialLine serial, LinkState::DisplayMac mac, bool connected = false)
{
    LinkState s;
    s.serial = std::move(serial);
    s.mac = std::move(mac);
    if (connected) {
        s.link.connected = true;
        s.link.address = "192.168.1.20";
        s.link.port = 5000;
        s.link.since = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    }
    return s;
}

// The line is chosen in this order: linked; else no MAC and an unusable port; else no MAC; else searching.
TEST(LinkState, WordAndLineFollowTheLinkThenTheMacThenThePort)
{
    struct Case {
        const char* what;
        LinkState state;
        LinkState::Word word;
        const char* text;
        const char* line;
    };
    // A SerialLine holds the device, whether it opened, and a failure reason; failed and untried
    // differ only in that reason, which is what separates a tried port from one not tried yet.
    const LinkState::SerialLine open{"COM1", true, {}};
    const LinkState::SerialLine failed{"COM1", false, "COM1: The system cannot find the file specified."};
    const LinkState::SerialLine untried{"COM1", false, {}};
    // A DisplayMac holds whether the MAC came in this run, and the MAC; remembered is last run's,
    // and for the word it counts as no MAC.
    const LinkState::DisplayMac known{true, "2:0:76:10:94:1"};
    const LinkState::DisplayMac remembered{false, "2:0:76:10:94:1"};
    // A connected link wins even when the port failed or no MAC is known; a failed port matters
    // only while this run's MAC is missing, and an untried port with only last run's MAC still
    // waits.
    const Case cases[] = {
        {"linked, port failed", state(failed, known, true), LinkState::Word::Connected, "connected",
         "Connected to the display (192.168.1.20)"},
        {"linked without a MAC of this run", state(failed, {}, true), LinkState::Word::Connected, "connected",
         "Connected to the display (192.168.1.20)"},
        {"no MAC, port failed", state(failed, {}), LinkState::Word::SerialUnavailable, "serial-unavailable",
         "The serial port COM1 to the display is not available"},
        {"only last run's MAC, port failed", state(failed, remembered), LinkState::Word::SerialUnavailable,
         "serial-unavailable", "The serial port COM1 to the display is not available"},
        {"no MAC, port open", state(open, {}), LinkState::Word::WaitingForMac, "waiting-for-mac",
         "Waiting for the display's answer on COM1"},
        {"no MAC, port not tried yet", state(untried, remembered), LinkState::Word::WaitingForMac, "waiting-for-mac",
         "Waiting for the display's answer on COM1"},
        {"MAC, port failed", state(failed, known), LinkState::Word::Searching, "searching", "Looking for the display…"},
        {"MAC, port open", state(open, known), LinkState::Word::Searching, "searching", "Looking for the display…"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags every failure below with the case's name.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.state.word(), c.word);
        EXPECT_STREQ(LinkState::wordText(c.state.word()), c.text);
        // fromUtf8 because some expected lines end in an ellipsis character.
        EXPECT_EQ(c.state.userLine(), QString::fromUtf8(c.line));
    }
}

TEST(LinkState, DetailsNameEveryPart)
{
    struct Case {
        const char* what;
        LinkState state;
        const char* details;
    };
    const QDateTime at(QDate(2024, 5, 6), QTime(7, 8, 9));
    // full sets every part, so each clause shows its positive form; discovery and lastPublish are
    // set afterwards because state() fills only serial, mac and link.
    LinkState full = state({"/dev/ttyS0", true, {}}, {true, "2:0:76:10:94:1"}, true);
    full.discovery = {true, at};
    // A count of 1 reads "favourite" and 12 reads "favourites"; here the publish time is two
    // seconds after at.
    full.lastPublish = {1, at.addSecs(2)};
    LinkState dropped = state({"/dev/ttyUSB0", false, "/dev/ttyUSB0: Permission denied"}, {false, "2:0:76:10:94:1"});
    // The aggregate lists connected, address, port and since, followed by the text shown in
    // brackets; with connected false the clause reads "link down since" and then that text.
    dropped.link = {false, {}, 0, at.addSecs(60), "connect to 192.168.1.20:5000 failed: Connection refused"};
    dropped.lastPublish = {12, at};
    const Case cases[] = {
        {"at start", LinkState(),
         "no serial line; display MAC unknown; discovery idle; link not up yet; nothing published yet"},
        {"everything up", full,
         "serial /dev/ttyS0 open; display MAC 2:0:76:10:94:1; discovery looking since 2024-05-06 07:08:09; "
         "link to 192.168.1.20:5000 since 2024-05-06 07:08:09; last publish 1 favourite at 2024-05-06 07:08:11"},
        {"down", dropped,
         "serial /dev/ttyUSB0 not available (/dev/ttyUSB0: Permission denied); display MAC unknown (last run's "
         "2:0:76:10:94:1); discovery idle; link down since 2024-05-06 07:09:09 (connect to 192.168.1.20:5000 failed: "
         "Connection refused); last publish 12 favourites at 2024-05-06 07:08:09"},
        {"port not tried yet", state({"COM1", false, {}}, {}),
         "serial COM1 not opened yet; display MAC unknown; discovery idle; link not up yet; nothing published yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.state.details(), QString(c.details));
        // details must stay on one line whatever the parts hold, so reasons appear in brackets
        // rather than on new lines.
        EXPECT_FALSE(c.state.details().contains('\n'));
    }
}

} // namespace
