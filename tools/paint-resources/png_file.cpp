/*
 * Encodes a picture as a PNG byte by byte, leaving only compression and checksums to zlib. PngFile
 * takes the rows from top to bottom, turns each into plain channel bytes, picks a filter for it by
 * comparing it with the row above, and collects the results in one buffer. That buffer is
 * compressed as a whole and wrapped in a single IDAT chunk between the header and the end chunk.
 */
#include "png_file.h"

#include <QColor>

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace painter {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the high byte first, the order PNG uses: 300 becomes 00 00 01 2c in hexadecimal.
void PutU32(QByteArray& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.append(static_cast<char>((value >> shift) & 0xff));
    }
}

// The length counts the data alone, while the checksum covers the type and the data. That is why
// the two are joined before crc32 runs. The type is four letters; the fifth array element is the
// literal's terminating zero, which is not written.
void PutChunk(QByteArray& file, const char (&type)[5], const QByteArray& data) {
    PutU32(file, static_cast<std::uint32_t>(data.size()));
    QByteArray typed(type, 4);
    typed.append(data);
    file.append(typed);
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.constData());
    PutU32(file, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(typed.size()))));
}

// The row's pixels as stored: R, G, B and, with alpha, A.
Bytes RawRow(const QImage& picture, int y, bool alpha) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    Bytes row;
    row.reserve(static_cast<std::size_t>(picture.width()) * 4);
    for (int x = 0; x < picture.width(); ++x) {
        row.push_back(static_cast<std::uint8_t>(qRed(line[x])));
        row.push_back(static_cast<std::uint8_t>(qGreen(line[x])));
        row.push_back(static_cast<std::uint8_t>(qBlue(line[x])));
        if (alpha) {
            row.push_back(static_cast<std::uint8_t>(qAlpha(line[x])));
        }
    }
    return row;
}

// Returns whichever neighbour is nearest to left + up - upLeft. For 10, 20 and 12 the estimate is
// 18, the distances are 8, 2 and 6, and the result is up. Ties go to left, then up; a decoder
// repeats this choice, so the order cannot change.
int Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

// The row under filter `type` (0 none, 1 sub, 2 up, 3 average, 4 Paeth),
// behind its type byte.
Bytes Filtered(const Bytes& row, const Bytes& previous, int type, std::size_t pixelBytes) {
    Bytes out{static_cast<std::uint8_t>(type)};
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const int up = previous[i];
        const int upLeft = i >= pixelBytes ? previous[i - pixelBytes] : 0;
        const int predictions[] = {0, left, up, (left + up) / 2, Paeth(left, up, upLeft)};
        // The difference wraps modulo 256: 5 minus a prediction of 10 is stored as 251, and a
        // decoder adding 10 gets 5 again.
        out.push_back(static_cast<std::uint8_t>(row[i] - predictions[type]));
    }
    return out;
}

// Of the five filters, the one whose bytes, read as signed, sum to the least:
// the usual rule of thumb, and a fixed one.
Bytes BestFiltered(const Bytes& row, const Bytes& previous, std::size_t pixelBytes) {
    Bytes best;
    long bestSum = -1;
    for (int type = 0; type < 5; ++type) {
        Bytes candidate = Filtered(row, previous, type, pixelBytes);
        long sum = 0;
        // Starts at 1 to leave out the type byte. Read as signed, 251 counts as 5, so small
        // differences either way are cheap. The strict comparison below keeps the lower filter
        // type on a tie.
        for (std::size_t i = 1; i < candidate.size(); ++i) {
            sum += std::abs(static_cast<int>(static_cast<std::int8_t>(candidate[i])));
        }
        if (bestSum < 0 || sum < bestSum) {
            bestSum = sum;
            best = std::move(candidate);
        }
    }
    return best;
}

QByteArray Compressed(const Bytes& data) {
    // compressBound gives room for the worst case. compress2 then replaces size with the length
    // really used, and the buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, data.data(),
                  static_cast<uLong>(data.size()), 9) != Z_OK) {
        throw std::runtime_error("zlib could not compress a picture");
    }
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

}  // namespace

QByteArray PngFile(const QImage& picture) {
    const bool alpha = picture.format() == QImage::Format_ARGB32;
    if (!alpha && picture.format() != QImage::Format_RGB32) {
        throw std::invalid_argument("a PNG is written from straight ARGB32 or from RGB32");
    }
    if (picture.isNull()) {
        throw std::invalid_argument("a PNG needs a picture of at least one pixel");
    }
    const std::size_t pixelBytes = alpha ? 4 : 3;

    Bytes filtered;
    // The top row has no row above it, and PNG treats the missing one as zeros.
    Bytes previous(static_cast<std::size_t>(picture.width()) * pixelBytes, 0);
    for (int y = 0; y < picture.height(); ++y) {
        Bytes row = RawRow(picture, y, alpha);
        const Bytes line = BestFiltered(row, previous, pixelBytes);
        filtered.insert(filtered.end(), line.begin(), line.end());
        // The unfiltered row is kept, not the filtered line, because filters predict from original
        // bytes, which a decoder has already rebuilt at this point.
        previous = std::move(row);
    }

    QByteArray header;
    PutU32(header, static_cast<std::uint32_t>(picture.width()));
    PutU32(header, static_cast<std::uint32_t>(picture.height()));
    header.append(static_cast<char>(8));              // bits per channel
    header.append(static_cast<char>(alpha ? 6 : 2));  // RGBA or RGB
    header.append(3, '\0');                           // deflate, adaptive filtering, no interlacing

    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", Compressed(filtered));
    PutChunk(file, "IEND", {});
    return file;
}

}  // namespace painter
