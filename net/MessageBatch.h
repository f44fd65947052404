#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "EncodedFrameCache.h"

// The messages of one publish, held as their fields with the payloads shared (an icon is never
// copied to be queued) and turned into frames on the link task only as they are written, a part
// at a time: no encoding on the caller's (the GUI) thread. Large messages' frames come from the
// cache, made once and written from there by gathered writes.
class MessageBatch {
public:
    // Parts end at a message boundary once they hold this much, so that replies and heartbeats
    // wait for at most about this many bytes.
    static constexpr std::size_t kPartSize = 128 * 1024;

    explicit MessageBatch(EncodedFrameCache& cache);

    void add(std::uint16_t code, std::uint16_t value, const QByteArray& data);
    bool empty() const { return _messages.empty(); }
    // The exact number of bytes all parts together put on the wire.
    std::size_t wireSize() const { return _wireSize; }

    // Replaces out's contents with the buffers of the next whole messages, to be written in
    // order, stopping once they hold kPartSize bytes or more (a single larger message goes
    // whole). Returns true when that part was the last one. Called on one thread at a time.
    bool nextPart(std::vector<QByteArray>& out);

private:
    struct Message {
        std::uint16_t code;
        std::uint16_t value;
        QByteArray data;
        std::shared_ptr<EncodedFrameCache::Entry> cached;
    };
    EncodedFrameCache& _cache;
    std::vector<Message> _messages;
    std::size_t _next = 0;
    std::size_t _wireSize = 0;
};
