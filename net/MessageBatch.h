#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <vector>

// The messages of one publish, held as their fields with the payloads shared (an icon is never
// copied to be queued) and turned into frames on the link task only as they are written, a part
// at a time into one buffer used again for every part: no large allocation per publish, and no
// encoding on the caller's (the GUI) thread.
class MessageBatch {
public:
    // Parts end at a message boundary once they hold this much, so that replies and heartbeats
    // wait for at most about this many bytes.
    static constexpr std::size_t kPartSize = 128 * 1024;

    void add(std::uint16_t code, std::uint16_t value, const QByteArray& data);
    bool empty() const { return _messages.empty(); }
    // The exact number of bytes all parts together put on the wire.
    std::size_t wireSize() const { return _wireSize; }

    // Replaces out's contents with the frames of the next whole messages, stopping once out holds
    // kPartSize bytes or more (a single larger message goes whole). Returns true when that part
    // was the last one. Called on one thread at a time.
    bool nextPart(QByteArray& out);

private:
    struct Message {
        std::uint16_t code;
        std::uint16_t value;
        QByteArray data;
    };
    std::vector<Message> _messages;
    std::size_t _next = 0;
    std::size_t _wireSize = 0;
};
