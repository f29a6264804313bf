// Little-endian numbers inside a byte array, as Windows files store them.
#pragma once

#include <QByteArray>

#include <stdexcept>

// Throw std::out_of_range when the number does not lie wholly inside `bytes`.
inline quint16 LittleU16(const QByteArray& bytes, qsizetype at) {
    if (at < 0 || at + 2 > bytes.size()) {
        throw std::out_of_range("a 16-bit number past the end of the data");
    }
    return static_cast<quint16>(static_cast<unsigned char>(bytes[at]) |
                                static_cast<unsigned char>(bytes[at + 1]) << 8);
}

inline quint32 LittleU32(const QByteArray& bytes, qsizetype at) {
    return LittleU16(bytes, at) | static_cast<quint32>(LittleU16(bytes, at + 2)) << 16;
}
