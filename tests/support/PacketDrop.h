#pragma once

#include <QString>

namespace corvane::test {

// Drops every TCP packet sent from one local port, as a display that lost its power or cable
// would: no FIN, no RST, no acknowledgements. A table of its own, named after the port, so tests
// that run side by side in one network namespace never touch each other's packets. Needs nft and
// a private network namespace (scripts/netns); available() says whether it could be set up.
class PacketDrop {
public:
    explicit PacketDrop(unsigned short sourcePort);
    ~PacketDrop();
    PacketDrop(const PacketDrop&) = delete;
    PacketDrop& operator=(const PacketDrop&) = delete;

    bool available() const { return _available; }
    QString error() const { return _error; }

private:
    QString _table;
    bool _available = false;
    QString _error;
};

} // namespace corvane::test
