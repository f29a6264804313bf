/*
 * Walks the .res bytes entry by entry and keeps each resource in file order. The constructor reads
 * an entry's header through a Cursor, which throws as soon as a read would pass the end, then cuts
 * the data out by the header's own sizes. The finished list is what ofType and find search.
 */
#include "res_file.h"

#include "little_endian.h"

#include <stdexcept>

namespace {

// Reads little-endian fields in sequence. It refers to the caller's bytes without copying them, so
// it must not outlive them.
class Cursor {
public:
    Cursor(const QByteArray& bytes, qsizetype position, qsizetype end)
        : bytes_(bytes), position_(position), end_(end) {}

    quint16 u16() {
        need(2);
        const quint16 value = LittleU16(bytes_, position_);
        position_ += 2;
        return value;
    }

    quint32 u32() {
        need(4);
        const quint32 value = LittleU32(bytes_, position_);
        position_ += 4;
        return value;
    }

    // A type or name: 0xFFFF and a number, or a string ended by a null.
    QString id() {
        // 0xFFFF followed by 16 gives "#16". A first unit of 0 gives an empty text, and a missing
        // null ends in need's exception.
        const quint16 first = u16();
        if (first == 0xffff) {
            return QString("#%1").arg(u16());
        }
        QString text;
        for (quint16 unit = first; unit != 0; unit = u16()) {
            text.append(QChar(unit));
        }
        return text;
    }

    void align(qsizetype base) {
        while ((position_ - base) % 4 != 0) {
            ++position_;
        }
    }

    qsizetype position() const { return position_; }

private:
    void need(qsizetype count) const {
        if (position_ + count > end_) {
            throw std::runtime_error("resource file ends inside a header");
        }
    }

    const QByteArray& bytes_;
    qsizetype position_;
    qsizetype end_;
};

}  // namespace

ResFile::ResFile(const QByteArray& bytes) {
    qsizetype start = 0;
    while (start < bytes.size()) {
        Cursor header(bytes, start, bytes.size());
        const quint32 dataSize = header.u32();
        const quint32 headerSize = header.u32();
        // 32 bytes is the header with both identifiers numeric, the shortest form. The sum is
        // taken in 64 bits so that large sizes cannot wrap past the check.
        if (headerSize < 32 || static_cast<quint64>(start) + headerSize + dataSize >
                                   static_cast<quint64>(bytes.size())) {
            throw std::runtime_error("resource sizes run past the end of the file");
        }
        Resource resource;
        resource.type = header.id();
        resource.name = header.id();
        // Padding counts from the start of the entry.
        header.align(start);
        header.u32();  // data version
        header.u16();  // memory flags
        resource.language = header.u16();
        // Starting from headerSize skips the header fields left unread.
        resource.data = bytes.mid(start + headerSize, dataSize);
        // The first entry is an empty marker that says "this is a 32-bit .res file".
        if (!(resources_.isEmpty() && dataSize == 0 && resource.type == "#0")) {
            resources_.append(resource);
        }
        start += headerSize + dataSize;
        // Entries start on multiples of 4: one that ends at 37 is followed by one at 40.
        start = (start + 3) / 4 * 4;
    }
}

QList<Resource> ResFile::ofType(const QString& type) const {
    QList<Resource> found;
    for (const Resource& resource : resources_) {
        if (resource.type == type) {
            found.append(resource);
        }
    }
    return found;
}

std::optional<Resource> ResFile::find(const QString& type, const QString& name) const {
    for (const Resource& resource : resources_) {
        if (resource.type == type && resource.name == name) {
            return resource;
        }
    }
    return std::nullopt;
}
