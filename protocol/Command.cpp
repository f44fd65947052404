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
    FrameFields fields{_code, commandAttributes(_code), 0, _value, _data.constData(), int(_data.size())};
    // An empty payload still goes as one cell.
    const int count = std::max(1, cellCount(_data));
    for (int i = 0; i < count; ++i) {
        fields.value = i == 0 ? _value : static_cast<std::uint16_t>(i);
        fields.data = _data.constData() + i * kCellDataSize;
        fields.dataSize = std::min(kCellDataSize, int(_data.size()) - i * kCellDataSize);
        appendFrame(out, fields);
    }
}
