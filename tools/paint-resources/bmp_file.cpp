/*
 * Builds a whole BMP file in memory from an opaque picture. Both sizes are worked out first, since
 * the headers state them ahead of the pixels; then come the two headers field by field, and the
 * rows. Writing each number byte by byte keeps the result independent of the machine's byte order
 * and of structure padding.
 */
#include "bmp_file.h"

#include <QColor>

#include <cstdint>
#include <stdexcept>

namespace painter {

namespace {

// Lowest byte first: 54 in four bytes becomes 36 00 00 00 in hexadecimal.
void PutLittleEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

}  // namespace

QByteArray BmpFile(const QImage& picture) {
    if (picture.format() != QImage::Format_RGB32) {
        throw std::invalid_argument("a BMP is written from opaque RGB32");
    }
    if (picture.isNull()) {
        throw std::invalid_argument("a BMP needs a picture of at least one pixel");
    }
    constexpr std::uint32_t headersSize = 14 + 40;
    const auto width = static_cast<std::uint32_t>(picture.width());
    const auto height = static_cast<std::uint32_t>(picture.height());
    // Rounds up to a multiple of four: 250 pixels take 750 bytes, and (750 + 3) / 4 * 4 is 752.
    const std::uint32_t rowSize = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelsSize = rowSize * height;

    QByteArray file;
    file.reserve(static_cast<qsizetype>(headersSize + pixelsSize));
    // BITMAPFILEHEADER
    file.append("BM", 2);
    PutLittleEndian(file, headersSize + pixelsSize, 4);
    PutLittleEndian(file, 0, 4);  // reserved
    PutLittleEndian(file, headersSize, 4);
    // BITMAPINFOHEADER
    PutLittleEndian(file, 40, 4);
    PutLittleEndian(file, width, 4);
    PutLittleEndian(file, height, 4);  // positive: bottom row first
    PutLittleEndian(file, 1, 2);       // planes
    PutLittleEndian(file, 24, 2);      // bits per pixel
    PutLittleEndian(file, 0, 4);       // BI_RGB
    PutLittleEndian(file, pixelsSize, 4);
    PutLittleEndian(file, 0, 4);  // no resolution
    PutLittleEndian(file, 0, 4);
    PutLittleEndian(file, 0, 4);  // no colour table
    PutLittleEndian(file, 0, 4);

    // The positive height above promises the bottom row first, so the rows are read from the last
    // upwards.
    for (int y = picture.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            file.append(static_cast<char>(qBlue(line[x])));
            file.append(static_cast<char>(qGreen(line[x])));
            file.append(static_cast<char>(qRed(line[x])));
        }
        // Zero to three bytes of padding, 2 for a width of 250; without them the following rows
        // would be read shifted.
        file.append(static_cast<qsizetype>(rowSize - width * 3), '\0');
    }
    return file;
}

}  // namespace painter
