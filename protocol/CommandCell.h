#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

#include "CommandCode.h"
#include "Object.h"

// One command frame: 7F, length, signature, code, [status], [value], [data], [checksum], CF.
class CommandCell : public tessel::core_::Object {
public:
    static constexpr std::uint8_t kStart = 0x7F;
    static constexpr std::uint8_t kEnd = 0xCF;
    static constexpr std::uint8_t kSignature[6] = {0x99, 0xA2, 0xB3, 0xC4, 0x02, 0xFF};
    static constexpr std::uint8_t kSignatureSum = 0xB3; // the six signature bytes, modulo 256
    static constexpr std::uint8_t kMinLength = 8;
    static constexpr std::uint8_t kMaxLength = 111;   // the longest frame a reader accepts
    static constexpr int kMaxFrameSize = kMaxLength + 3;

    // A new cell for sending; throws std::range_error("Invalid command code!") for unknown codes.
    explicit CommandCell(std::uint16_t code = NoCommand);

    // Decodes one complete frame (as the reader delivers it). Throws std::invalid_argument
    // ("Invalid full cmd!") for frames of 10 bytes or fewer or code 0, and std::range_error
    // ("Invalid command code!") for codes outside the table. The checksum is not checked.
    static std::shared_ptr<CommandCell> fromFullCmd(const QByteArray& frame);

    // The encoded frame; encoded once, later field changes do not alter it.
    const QByteArray& fullCmd();

    // The answer to this request: code + 1, same value and data. Throws std::logic_error
    // ("Incorrect function call!") when this cell already is a reply (odd code).
    CommandCell makeReply(std::uint8_t status) const;

    std::uint16_t code() const { return _code; }
    std::uint8_t length() const { return _length; }
    std::uint8_t status() const { return _status; }
    std::uint16_t value() const { return _value; }
    std::uint8_t checksum() const { return _checksum; }
    const QByteArray& data() const { return _data; }
    const CommandAttributes& attributes() const { return _attributes; }

    void setStatus(std::uint8_t status) { _status = status; }
    void setValue(std::uint16_t value) { _value = value; }
    void setData(const QByteArray& bytes) { _data = bytes; }
    void setData(const QString& text) { _data = text.toUtf8(); }
    void setData(std::uint8_t byte) { _data = QByteArray(1, static_cast<char>(byte)); }

private:
    std::uint8_t _length = 0;
    std::uint16_t _code = NoCommand;
    std::uint8_t _status = 0;
    std::uint16_t _value = 0;
    QByteArray _data;
    std::uint8_t _checksum = 0;
    CommandAttributes _attributes;
    QByteArray _fullCmd;
};

using CommandCellPtr = std::shared_ptr<CommandCell>;
