/*
 * Parses version information in two steps. Read turns the nested blocks into a tree of Block
 * values by recursion, checking lengths as it goes and throwing when one does not fit. The
 * constructor then takes the fixed numbers from the root's value and gathers string tables and
 * translations from the children it knows by key, passing over others.
 */
#include "version_info.h"

#include "little_endian.h"

#include <stdexcept>

namespace {

// One block of the tree: a key, a value (text or bytes) and child blocks.
struct Block {
    QString key;
    bool text = false;
    QByteArray value;
    QList<Block> children;
};

// Short names for the little-endian readers; callers check the range where it matters to them.
quint16 U16(const QByteArray& bytes, qsizetype at) {
    return LittleU16(bytes, at);
}

quint32 U32(const QByteArray& bytes, qsizetype at) {
    return LittleU32(bytes, at);
}

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays.
qsizetype Aligned(qsizetype position) {
    return (position + 3) / 4 * 4;
}

// Moves at past the closing null, so the caller goes on right behind the text.
QString Utf16Z(const QByteArray& bytes, qsizetype& at, qsizetype end) {
    QString text;
    for (;;) {
        if (at + 2 > end) {
            throw std::runtime_error("text runs past the end of its block");
        }
        const quint16 unit = U16(bytes, at);
        at += 2;
        if (unit == 0) {
            return text;
        }
        text.append(QChar(unit));
    }
}

Block Read(const QByteArray& bytes, qsizetype start) {
    // The length covers the whole block, children included, and is counted in bytes.
    const qsizetype length = U16(bytes, start);
    const qsizetype valueLength = U16(bytes, start + 2);
    const qsizetype end = start + length;
    if (length < 6 || end > bytes.size()) {
        throw std::runtime_error("block length runs past its parent");
    }
    Block block;
    block.text = U16(bytes, start + 4) == 1;
    qsizetype at = start + 6;
    block.key = Utf16Z(bytes, at, end);
    at = Aligned(at);
    // A text value's length counts UTF-16 units, so 5 units take 10 bytes; a binary value's length
    // is already in bytes.
    const qsizetype valueBytes = block.text ? valueLength * 2 : valueLength;
    if (at + valueBytes > end) {
        throw std::runtime_error("value runs past the end of its block");
    }
    block.value = bytes.mid(at, valueBytes);
    at = Aligned(at + valueBytes);
    // What remains up to end is children. Read rejects lengths below 6, so the step by the child's
    // length moves forward.
    while (at < end) {
        block.children.append(Read(bytes, at));
        at = Aligned(at + U16(bytes, at));
    }
    return block;
}

QString TextValue(const Block& block) {
    QString text;
    // Stops at the first null; a lone last byte is ignored.
    for (qsizetype at = 0; at + 1 < block.value.size(); at += 2) {
        const quint16 unit = U16(block.value, at);
        if (unit == 0) {
            break;
        }
        text.append(QChar(unit));
    }
    return text;
}

// Splits each word into halves: 0x00010002 gives 1 and 2.
std::array<int, 4> Version(quint32 high, quint32 low) {
    return {static_cast<int>(high >> 16), static_cast<int>(high & 0xffff),
            static_cast<int>(low >> 16), static_cast<int>(low & 0xffff)};
}

}  // namespace

VersionInfo::VersionInfo(const QByteArray& bytes) {
    const Block root = Read(bytes, 0);
    if (root.key != "VS_VERSION_INFO" || root.value.size() != 52 ||
        U32(root.value, 0) != 0xfeef04bd) {
        throw std::runtime_error("not a VS_VERSIONINFO block");
    }
    fileVersion_ = Version(U32(root.value, 8), U32(root.value, 12));
    productVersion_ = Version(U32(root.value, 16), U32(root.value, 20));
    fileOs_ = U32(root.value, 32);
    fileType_ = U32(root.value, 36);

    for (const Block& child : root.children) {
        if (child.key == "StringFileInfo") {
            for (const Block& table : child.children) {
                auto& strings = stringTables_[table.key];
                for (const Block& entry : table.children) {
                    strings.insert(entry.key, TextValue(entry));
                }
            }
        } else if (child.key == "VarFileInfo") {
            for (const Block& var : child.children) {
                // Each translation takes 4 bytes, language first and then code page.
                for (qsizetype at = 0; at + 4 <= var.value.size(); at += 4) {
                    translations_.append({U16(var.value, at), U16(var.value, at + 2)});
                }
            }
        }
    }
}
