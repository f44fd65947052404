/*
 * Measures how fast CommandReader decodes a stream of identical frames against a plain memcpy of
 * the same buffer, for 12-byte and 114-byte frames. The reader is fed either the whole buffer at
 * once or one byte at a time. Each stream is kFramesPerBuffer copies of one frame, and report()
 * turns iterations into frame and byte counts so the three cases compare directly. Two more cases
 * time splitting a 30 KB icon into command cells, once without and once with encoding every cell.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Command.h"
#include "CommandReader.h"

namespace {

constexpr int kFramesPerBuffer = 1000;

QByteArray frameOfSize(int size)
{
    // Any size but 12 gives an OpenApp frame with size - 12 data bytes.
    if (size == 12)
        return CommandCell(GetAccentColor).fullCmd();
    // OpenApp carries data and checksum only: 114 bytes is a full 102-byte name.
    CommandCell cell(OpenApp);
    cell.setData(QByteArray(size - 12, 'n'));
    return cell.fullCmd();
}

QByteArray stream(int frameSize)
{
    const QByteArray frame = frameOfSize(frameSize);
    QByteArray bytes;
    // Reserving the full length up front avoids regrowing the buffer across the 1000 appends.
    bytes.reserve(frame.size() * kFramesPerBuffer);
    for (int i = 0; i < kFramesPerBuffer; ++i)
        bytes += frame;
    return bytes;
}

void report(benchmark::State& state, const QByteArray& bytes)
{
    // Items count frames: iterations times kFramesPerBuffer, so per-frame cost compares across
    // sizes.
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kFramesPerBuffer);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

// The yardstick: copying the same buffer once.
void BM_Memcpy(benchmark::State& state)
{
    const QByteArray bytes = stream(int(state.range(0)));
    std::vector<char> target(std::size_t(bytes.size()));
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.constData(), target.size());
        // ClobberMemory keeps the copy from being optimized away as unused.
        benchmark::ClobberMemory();
    }
    report(state, bytes);
}

// Feed the buffer and hand every decoded cell to a consumer, as a channel's receive handler does.
void BM_ReaderPutBytes(benchmark::State& state)
{
    const QByteArray bytes = stream(int(state.range(0)));
    CommandReader reader;
    for (auto _ : state) {
        // Pending cells are drained every iteration, so the reader's queue does not grow from one
        // iteration to the next.
        reader.putBytes(bytes.constData(), std::size_t(bytes.size()));
        while (reader.pendingCount() > 0)
            benchmark::DoNotOptimize(reader.takeCell());
    }
    report(state, bytes);
}

void BM_ReaderPutByte(benchmark::State& state)
{
    const QByteArray bytes = stream(int(state.range(0)));
    CommandReader reader;
    for (auto _ : state) {
        // One call per byte, to expose the per-call cost against putBytes.
        for (char c : bytes)
            reader.putByte(std::uint8_t(c));
        while (reader.pendingCount() > 0)
            benchmark::DoNotOptimize(reader.takeCell());
    }
    report(state, bytes);
}

QByteArray icon()
{
    // The bytes are deterministic filler, not an image; every byte is written, so the
    // uninitialized allocation leaves nothing unset.
    QByteArray png(30 * 1024, Qt::Uninitialized);
    for (int i = 0; i < png.size(); ++i)
        png[i] = char(i * 31 + 7);
    return png;
}

void BM_IconSplit(benchmark::State& state)
{
    const QByteArray png = icon();
    for (auto _ : state) {
        Command command(ItemIcon);
        command.setData(png);
        // The Command is rebuilt each iteration, so its construction is timed along with the
        // split.
        benchmark::DoNotOptimize(command.cells().data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * png.size());
}

void BM_IconSplitAndEncode(benchmark::State& state)
{
    const QByteArray png = icon();
    for (auto _ : state) {
        Command command(ItemIcon);
        command.setData(png);
        for (CommandCell& cell : command.cells())
            benchmark::DoNotOptimize(cell.fullCmd().constData());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * png.size());
}

// Each Arg is the frame size passed to stream().
BENCHMARK(BM_Memcpy)->Arg(12)->Arg(114);
BENCHMARK(BM_ReaderPutBytes)->Arg(12)->Arg(114);
BENCHMARK(BM_ReaderPutByte)->Arg(12)->Arg(114);
BENCHMARK(BM_IconSplit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconSplitAndEncode)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
