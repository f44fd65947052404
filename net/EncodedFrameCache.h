#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

// The frames of large messages (favourites' icons) kept from one publish to the next: a list
// published again, after a reconnect or a change elsewhere in it, goes out as bytes made once.
// Entries are looked up on the publishing thread; an entry's frames are made on the link task the
// first time they are written, and only there.
class EncodedFrameCache {
public:
    // Smaller payloads cost less to encode than to look up, and are made as they are written.
    static constexpr int kMinPayload = 1024;
    // Payloads and frames held together; the least recently published go first.
    static constexpr std::size_t kMaxBytes = 32u * 1024 * 1024;

    class Entry {
    public:
        Entry(std::uint16_t code, std::uint16_t value, const QByteArray& data);
        // Link task only: the message's frames, made the first time they are asked for.
        const QByteArray& frames();
        std::size_t heldBytes() const { return _heldBytes; }

    private:
        friend class EncodedFrameCache;
        const std::uint16_t _code;
        const std::uint16_t _value;
        // Held, so its address names these bytes alone for as long as the entry lives: a payload
        // changed in place is detached to new memory first (implicit sharing).
        const QByteArray _data;
        const std::size_t _heldBytes;
        QByteArray _frames;
    };

    // The entry for this message, added when missing; null for payloads below kMinPayload. Any
    // thread.
    std::shared_ptr<Entry> entryFor(std::uint16_t code, std::uint16_t value, const QByteArray& data);
    std::size_t heldBytes() const;
    std::size_t entryCount() const;

private:
    struct Key {
        const char* bytes;
        qsizetype size;
        std::uint16_t code;
        std::uint16_t value;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    using Recent = std::list<std::pair<Key, std::shared_ptr<Entry>>>;

    mutable std::mutex _lock;
    Recent _recent; // most recently published first
    std::unordered_map<Key, Recent::iterator, KeyHash> _byKey;
    std::size_t _held = 0;
};
