#pragma once

#include <QByteArray>
#include <stdexcept>
#include <string>

// Frames written as hex pairs, "7F 09 99 ...", the way captures and traces show them.
inline QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

inline std::string hexOf(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

// Runs f and returns "<kind>: <what()>" of the exception it raised, or "" when it raised none.
template<typename F>
std::string thrownBy(F&& f)
{
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return std::string("invalid_argument: ") + e.what();
    } catch (const std::range_error& e) {
        return std::string("range_error: ") + e.what();
    } catch (const std::logic_error& e) {
        return std::string("logic_error: ") + e.what();
    } catch (const std::exception& e) {
        return std::string("other: ") + e.what();
    }
    return {};
}
