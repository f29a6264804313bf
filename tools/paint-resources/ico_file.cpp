/*
 * Builds an icon file in memory. IcoFile checks and encodes every picture first, because the
 * directory at the front must state each image's length and offset before the image bytes follow.
 * Small pictures go through Dib, which writes an info header, the colour rows and the mask rows;
 * the others go through PngFile. Directory entries and image data both follow the order of the
 * input list, so entry i describes image i.
 */
#include "ico_file.h"

#include "png_file.h"

#include <QColor>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace painter {

namespace {

// Byte counts of the structures written below. The image offsets are computed from the first two,
// so they must match what IcoFile appends for the directory and for each entry.
constexpr int DirectorySize = 6;
constexpr int EntrySize = 16;
constexpr int InfoHeaderSize = 40;
constexpr int LargestDib = 48;

void PutU16(QByteArray& out, int value) {
    const auto v = static_cast<std::uint16_t>(value);
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

// Appends the low byte first, as icon files and DIBs require: 40 becomes 28 00 00 00 in
// hexadecimal.
void PutU32(QByteArray& out, qint64 value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.append(static_cast<char>((v >> shift) & 0xff));
    }
}

// One row of the 1-bit mask is padded to a whole number of 32-bit words.
int MaskRowBytes(int width) {
    // Adding 31 before the integer division rounds up: a width of 48 gives 79 / 32 = 2 words, so 8
    // bytes, and 16 gives 4 bytes.
    return (width + 31) / 32 * 4;
}

QByteArray Dib(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    const int maskRow = MaskRowBytes(width);

    QByteArray dib;
    PutU32(dib, InfoHeaderSize);
    PutU32(dib, width);
    PutU32(dib, 2 * height);  // colour rows and mask rows together
    PutU16(dib, 1);           // planes
    PutU16(dib, 32);          // bits per pixel
    PutU32(dib, 0);           // BI_RGB
    PutU32(dib, static_cast<qint64>(width) * height * 4 + static_cast<qint64>(maskRow) * height);
    PutU32(dib, 0);
    PutU32(dib, 0);
    PutU32(dib, 0);
    PutU32(dib, 0);

    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // A fully transparent pixel is stored as four zero bytes, whatever colour it still
            // carries. The mask loop below tests the same condition, so alpha and mask agree.
            const QRgb pixel = qAlpha(line[x]) == 0 ? 0 : line[x];
            dib.append(static_cast<char>(qBlue(pixel)));
            dib.append(static_cast<char>(qGreen(pixel)));
            dib.append(static_cast<char>(qRed(pixel)));
            dib.append(static_cast<char>(qAlpha(pixel)));
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0) {
                // A set bit means transparent, and the leftmost pixel takes the highest bit: x =
                // 10 sets 0x20 in byte 1.
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        dib.append(row);
    }
    return dib;
}

}  // namespace

QByteArray IcoFile(const QList<QImage>& pictures) {
    QList<QByteArray> images;
    for (const QImage& picture : pictures) {
        if (picture.format() != QImage::Format_ARGB32) {
            throw std::invalid_argument("an icon picture must be straight ARGB32");
        }
        const int side = std::max(picture.width(), picture.height());
        if (picture.isNull() || side > 256) {
            throw std::invalid_argument("an icon picture must be 1 to 256 pixels wide and high");
        }
        images.append(side <= LargestDib ? Dib(picture) : PngFile(picture));
    }

    QByteArray file;
    PutU16(file, 0);  // reserved
    PutU16(file, 1);  // icon, not cursor
    PutU16(file, static_cast<int>(images.size()));
    // The first image starts right after the directory and all its entries: with 8 pictures, at 6
    // + 16 × 8 = 134.
    qint64 offset = DirectorySize + EntrySize * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        // 256 is written as 0.
        file.append(static_cast<char>(pictures[i].width() & 0xff));
        file.append(static_cast<char>(pictures[i].height() & 0xff));
        file.append('\0');  // no palette
        file.append('\0');  // reserved
        PutU16(file, 1);    // planes
        PutU16(file, 32);   // bits per pixel
        PutU32(file, images[i].size());
        PutU32(file, offset);
        offset += images[i].size();
    }
    for (const QByteArray& image : images) {
        file.append(image);
    }
    return file;
}

}  // namespace painter
