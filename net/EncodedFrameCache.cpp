/*
 * Keeps the encoded frames of large messages in a least-recently-used cache. entryFor() finds or
 * adds an entry under the lock and moves it to the front of the recency list. While the held bytes
 * exceed kMaxBytes it drops entries from the back. An entry's frames are encoded only on the first
 * frames() call.
 */
#include "EncodedFrameCache.h"

#include <functional>

#include "Command.h"

EncodedFrameCache::Entry::Entry(std::uint16_t code, std::uint16_t value, const QByteArray& data)
    : _code(code)
    , _value(value)
    , _data(data)
    , _heldBytes(std::size_t(data.size()) + messageFramesSize(code, int(data.size())))
{
}

const QByteArray& EncodedFrameCache::Entry::frames()
{
    if (_frames.isEmpty())
        appendMessageFrames(_frames, _code, _value, _data);
    return _frames;
}

std::size_t EncodedFrameCache::KeyHash::operator()(const Key& key) const
{
    std::size_t hash = std::hash<const char*>()(key.bytes);
    hash ^= std::hash<qsizetype>()(key.size) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    hash ^= (std::size_t(key.code) << 16 | key.value) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

std::shared_ptr<EncodedFrameCache::Entry> EncodedFrameCache::entryFor(std::uint16_t code, std::uint16_t value,
                                                                      const QByteArray& data)
{
    if (data.size() < kMinPayload)
        return nullptr;
    // The key holds the payload's address, not its contents: the same shared QByteArray published
    // again hits, while an equal copy at another address gets its own entry.
    const Key key{data.constData(), data.size(), code, value};
    std::lock_guard lock(_lock);
    if (auto found = _byKey.find(key); found != _byKey.end()) {
        _recent.splice(_recent.begin(), _recent, found->second);
        return found->second->second;
    }
    auto entry = std::make_shared<Entry>(code, value, data);
    _recent.emplace_front(key, entry);
    _byKey.emplace(key, _recent.begin());
    _held += entry->heldBytes();
    // Entries still being written stay alive in their publish; the cache only lets go of them.
    while (_held > kMaxBytes && _recent.size() > 1) {
        _held -= _recent.back().second->heldBytes();
        _byKey.erase(_recent.back().first);
        _recent.pop_back();
    }
    return entry;
}

std::size_t EncodedFrameCache::heldBytes() const
{
    std::lock_guard lock(_lock);
    return _held;
}

std::size_t EncodedFrameCache::entryCount() const
{
    std::lock_guard lock(_lock);
    return _recent.size();
}
