/*
 * Builds single command frames for sending and decodes received ones. Decoding takes the code from
 * bytes 8 and 9, after the start, length and six signature bytes. It then reads status, value and
 * data in that order, as far as the code's table flags allow. Encoding passes the fields to the
 * frame encoder once and keeps the resulting bytes.
 */
#include "CommandCell.h"

#include <stdexcept>

#include "FrameEncoder.h"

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
        // The length byte counts the signature, the code and the optional fields: a status reply
        // with 5 data bytes has length 8 + 1 + 5 + 1 = 15, so n = 5.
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
    const FrameFields fields{_code, _attributes, _status, _value, _data.constData(), int(_data.size())};
    _length = frameLength(fields);
    _fullCmd.reserve(_length + 3);
    _checksum = appendFrame(_fullCmd, fields);
    return _fullCmd;
}

CommandCell CommandCell::makeReply(std::uint8_t status) const
{
    if (_code & 1)
        throw std::logic_error("Incorrect function call!");
    // Building the reply looks up code + 1, so an even code with no entry after it, such as
    // NoCommand, throws std::range_error here.
    CommandCell reply(static_cast<std::uint16_t>(_code + 1));
    reply._status = status;
    reply._value = _value;
    reply._data = _data;
    return reply;
}
