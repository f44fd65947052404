#include "CommandCell.h"

#include <stdexcept>

CommandCell::CommandCell(std::uint16_t code)
    : _code(code)
    , _attributes(commandAttributes(code))
{
}

std::shared_ptr<CommandCell> CommandCell::fromFullCmd(const QByteArray& frame)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.constData());
    const int size = frame.size();
    if (size <= 10)
        throw std::invalid_argument("Invalid full cmd!");
    const std::uint16_t code = static_cast<std::uint16_t>(bytes[8] << 8 | bytes[9]);
    if (code == NoCommand)
        throw std::invalid_argument("Invalid full cmd!");

    auto cell = std::make_shared<CommandCell>(code);
    const CommandAttributes& a = cell->_attributes;
    cell->_length = bytes[1];
    int p = 10;
    if (a.hasStatus && p < size)
        cell->_status = bytes[p++];
    if (a.hasValue && p + 1 < size) {
        cell->_value = static_cast<std::uint16_t>(bytes[p] << 8 | bytes[p + 1]);
        p += 2;
    }
    if (a.hasData) {
        const int n = int(cell->_length) - 8 - (a.hasStatus ? 1 : 0) - (a.hasValue ? 2 : 0) - (a.hasChecksum ? 1 : 0);
        if (n > 0 && p < size)
            cell->_data = frame.mid(p, n);
    }
    if (a.hasChecksum)
        cell->_checksum = bytes[size - 2];
    cell->_fullCmd = frame;
    return cell;
}

const QByteArray& CommandCell::fullCmd()
{
    if (!_fullCmd.isEmpty())
        return _fullCmd;
    const CommandAttributes& a = _attributes;
    const int dataSize = a.hasData ? _data.size() : 0;
    _length = static_cast<std::uint8_t>(8 + (a.hasStatus ? 1 : 0) + (a.hasValue ? 2 : 0) + dataSize
                                        + (a.hasChecksum ? 1 : 0));

    unsigned sum = _length + kSignatureSum + (_code >> 8) + (_code & 0xFF);
    _fullCmd.reserve(_length + 3);
    _fullCmd.append(char(kStart));
    _fullCmd.append(char(_length));
    _fullCmd.append(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    _fullCmd.append(char(_code >> 8));
    _fullCmd.append(char(_code & 0xFF));
    if (a.hasStatus) {
        sum += _status;
        _fullCmd.append(char(_status));
    }
    if (a.hasValue) {
        sum += (_value >> 8) + (_value & 0xFF);
        _fullCmd.append(char(_value >> 8));
        _fullCmd.append(char(_value & 0xFF));
    }
    if (a.hasData) {
        for (char c : _data)
            sum += static_cast<std::uint8_t>(c);
        _fullCmd.append(_data);
    }
    _checksum = static_cast<std::uint8_t>(sum);
    if (a.hasChecksum)
        _fullCmd.append(char(_checksum));
    _fullCmd.append(char(kEnd));
    return _fullCmd;
}

CommandCell CommandCell::makeReply(std::uint8_t status) const
{
    if (_code & 1)
        throw std::logic_error("Incorrect function call!");
    CommandCell reply(static_cast<std::uint16_t>(_code + 1));
    reply._status = status;
    reply._value = _value;
    reply._data = _data;
    return reply;
}
