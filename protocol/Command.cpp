#include "Command.h"

#include <algorithm>

#include "FrameEncoder.h"

int cellCount(const QByteArray& bytes)
{
    return (bytes.size() + kCellDataSize - 1) / kCellDataSize;
}

Command::Command(std::uint16_t code)
    : _code(code)
{
    commandAttributes(code); // rejects codes outside the table now rather than at split time
}

std::vector<CommandCell>& Command::cells()
{
    if (_split)
        return _cells;
    _split = true;
    const int count = cellCount(_data);
    if (count <= 1) {
        CommandCell cell(_code);
        cell.setValue(_value);
        cell.setData(_data);
        _cells.push_back(std::move(cell));
        return _cells;
    }
    _cells.reserve(count);
    for (int i = 0; i < count; ++i) {
        CommandCell cell(_code);
        cell.setValue(i == 0 ? _value : static_cast<std::uint16_t>(i));
        cell.setData(_data.mid(i * kCellDataSize, i == count - 1 ? -1 : kCellDataSize));
        _cells.push_back(std::move(cell));
    }
    return _cells;
}

void Command::appendFramesTo(QByteArray& out) const
{
    appendMessageFrames(out, _code, _value, _data);
}

std::size_t messageFramesSize(std::uint16_t code, int dataSize)
{
    // Every cell but the last is full; an empty payload still goes as one cell.
    FrameFields fields{code, commandAttributes(code), 0, 0, nullptr, kCellDataSize};
    const int fullCells = std::max(0, dataSize) / kCellDataSize;
    const int rest = std::max(0, dataSize) % kCellDataSize;
    std::size_t size = std::size_t(fullCells) * std::size_t(frameSize(fields));
    if (rest > 0 || fullCells == 0) {
        fields.dataSize = rest;
        size += std::size_t(frameSize(fields));
    }
    return size;
}

void appendMessageFrames(QByteArray& out, std::uint16_t code, std::uint16_t value, const QByteArray& data)
{
    FrameFields fields{code, commandAttributes(code), 0, value, data.constData(), int(data.size())};
    // One resize for the whole message: an icon has hundreds of cells.
    const qsizetype start = out.size();
    out.resize(start + qsizetype(messageFramesSize(code, int(data.size()))));
    char* p = out.data() + start;
    // An empty payload still goes as one cell.
    const int count = std::max(1, cellCount(data));
    for (int i = 0; i < count; ++i) {
        fields.value = i == 0 ? value : static_cast<std::uint16_t>(i);
        fields.data = data.constData() + i * kCellDataSize;
        fields.dataSize = std::min(kCellDataSize, int(data.size()) - i * kCellDataSize);
        writeFrame(p, fields);
        p += frameSize(fields);
    }
}
