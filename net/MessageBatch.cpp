/*
 * Holds one publish's messages as fields and hands them out a part at a time as buffers for
 * gathered writes. Messages the cache knows give their ready frames, and the rest are encoded only
 * when their part is taken.
 */
#include "MessageBatch.h"

#include "Command.h"

MessageBatch::MessageBatch(EncodedFrameCache& cache)
    : _cache(cache)
{
}

void MessageBatch::add(std::uint16_t code, std::uint16_t value, const QByteArray& data)
{
    _wireSize += messageFramesSize(code, int(data.size()));
    // A cache hit keeps an empty data array, because the message's frames come from the entry.
    auto cached = _cache.entryFor(code, value, data);
    if (cached)
        _messages.push_back({code, value, QByteArray(), std::move(cached)});
    else
        _messages.push_back({code, value, data, nullptr});
}

bool MessageBatch::nextPart(std::vector<QByteArray>& out)
{
    out.clear();
    std::size_t inPart = 0;
    // Consecutive small messages share one buffer of their own.
    bool inRun = false;
    // The check comes before each message, so a part can go past kPartSize: messages of 100 KiB
    // and 50 KiB both go into one 150 KiB part.
    while (_next < _messages.size() && inPart < kPartSize) {
        Message& message = _messages[_next++];
        if (message.cached) {
            out.push_back(message.cached->frames());
            inPart += std::size_t(out.back().size());
            // A cached buffer ends the run, so a later small message starts a new buffer and order
            // is kept.
            inRun = false;
        } else {
            if (!inRun)
                out.emplace_back();
            inRun = true;
            QByteArray& run = out.back();
            const qsizetype before = run.size();
            appendMessageFrames(run, message.code, message.value, message.data);
            inPart += std::size_t(run.size() - before);
        }
        // Written messages let go of their payload at once.
        message = {};
    }
    return _next >= _messages.size();
}
