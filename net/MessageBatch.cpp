#include "MessageBatch.h"

#include "Command.h"

void MessageBatch::add(std::uint16_t code, std::uint16_t value, const QByteArray& data)
{
    _wireSize += messageFramesSize(code, data.size());
    _messages.push_back({code, value, data});
}

bool MessageBatch::nextPart(QByteArray& out)
{
    out.resize(0);
    while (_next < _messages.size() && std::size_t(out.size()) < kPartSize) {
        Message& message = _messages[_next++];
        appendMessageFrames(out, message.code, message.value, message.data);
        // Written messages let go of their payload at once.
        message.data = QByteArray();
    }
    return _next >= _messages.size();
}
