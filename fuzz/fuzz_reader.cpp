// Arbitrary bytes through the frame reader, fed byte by byte and in pieces; both feeds must agree,
// and every queued cell must be a well-formed frame that re-encodes to the bytes received.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "CommandCell.h"
#include "CommandReader.h"

namespace {

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_reader: %s\n", what);
        std::abort();
    }
}

std::vector<QByteArray> drain(CommandReader& reader)
{
    std::vector<QByteArray> frames;
    while (CommandCellPtr cell = reader.takeCell()) {
        const QByteArray frame = cell->fullCmd();
        CommandCell copy = *cell;
        require(copy.fullCmd() == frame, "a copied cell re-encodes differently");
        frames.push_back(frame);

        const auto* b = reinterpret_cast<const std::uint8_t*>(frame.constData());
        const int size = frame.size();
        require(b[0] == CommandCell::kStart && b[size - 1] == CommandCell::kEnd, "frame bounds");
        require(b[1] >= CommandCell::kMinLength && b[1] <= CommandCell::kMaxLength, "length range");
        require(size == b[1] + 3, "frame size disagrees with its length byte");
        require(cell->length() == b[1], "length field");

        // Where the length byte matches the code's fields, a fresh encoding of the decoded fields
        // gives the same frame apart from the checksum, which the reader does not verify.
        const CommandAttributes a = cell->attributes();
        const int fixed = 8 + a.hasStatus + 2 * a.hasValue + a.hasChecksum;
        if (a.hasData ? b[1] >= fixed : b[1] == fixed) {
            CommandCell fresh(cell->code());
            fresh.setStatus(cell->status());
            fresh.setValue(cell->value());
            fresh.setData(cell->data());
            QByteArray encoded = fresh.fullCmd();
            if (a.hasChecksum && encoded.size() == size)
                encoded[size - 2] = frame[size - 2];
            require(encoded == frame, "decoded fields re-encode to different bytes");
        }
        if (cell->code() % 2 == 0) {
            CommandCell reply = cell->makeReply(0);
            require(reply.code() == cell->code() + 1, "reply code");
        }
    }
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));

    // The decoder itself takes any bytes: only its documented errors may come out.
    try {
        CommandCell::fromFullCmd(input);
    } catch (const std::invalid_argument&) {
    } catch (const std::range_error&) {
    }

    CommandReader byByte;
    for (std::uint8_t b : input)
        byByte.putByte(b);
    const std::vector<QByteArray> expected = drain(byByte);
    for (const QByteArray& frame : expected)
        require(input.contains(frame), "a queued frame was not in the input");

    // Piece sizes come from the input itself, so the fuzzer explores the cut points too.
    CommandReader bulk;
    bulk.putBytes(reinterpret_cast<const char*>(data), 0);
    std::vector<QByteArray> got;
    std::size_t pos = 0, cursor = 0;
    while (pos < size) {
        const std::size_t piece = std::min<std::size_t>(size - pos, data[cursor++ % size] % 23 + 1);
        bulk.putBytes(reinterpret_cast<const char*>(data + pos), piece);
        pos += piece;
        for (QByteArray& frame : drain(bulk))
            got.push_back(std::move(frame));
    }
    require(got == expected, "piecewise feeding queued different cells than byte-by-byte feeding");
    require(bulk.state() == byByte.state(), "piecewise feeding ended in a different state");
    return 0;
}
