/*
 * Finds the first difference between two files by decoding them, and words it as a message; an
 * empty string means they agree. The file name's ending picks the route: a PNG goes straight to
 * ImageDifference, an icon is first split by IcoImages and then compared image by image, and
 * anything else is compared line by line. Malformed icons raise exceptions inside the parser,
 * which IconsDifference turns into the returned message, so callers see bad data as a difference
 * too.
 */
#include "painted_content.h"

#include "little_endian.h"

#include <QImage>
#include <QList>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

// Padded to eight digits, so a fully transparent pixel keeps its leading zeros, as in #00010203.
QString Hex(QRgb pixel) {
    return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0'));
}

// Empty if the two decoded images are the same size and every pixel the same,
// straight alpha as stored; else what differs first.
QString ImageDifference(QImage painted, QImage committed) {
    // Two undecodable images count as a difference as well, reported for the painted one.
    if (painted.isNull() || committed.isNull()) {
        return QStringLiteral("cannot be decoded (%1)")
            .arg(painted.isNull() ? QStringLiteral("painted") : QStringLiteral("committed"));
    }
    if (painted.size() != committed.size()) {
        return QStringLiteral("%1x%2 painted, %3x%4 committed")
            .arg(painted.width())
            .arg(painted.height())
            .arg(committed.width())
            .arg(committed.height());
    }
    // Straight ARGB: what an 8-bit RGBA or RGB PNG stores, without the rounding
    // of a premultiplied round trip.
    for (QImage* image : {&painted, &committed}) {
        switch (image->format()) {
        case QImage::Format_ARGB32:
        case QImage::Format_RGB32:
        case QImage::Format_RGBA8888:
        case QImage::Format_RGBX8888:
        case QImage::Format_RGB888:
            // Eight straight bits a channel: converted by moving bytes only.
            *image = image->convertToFormat(QImage::Format_ARGB32);
            break;
        // Premultiplied, palette and deeper formats are refused even when both sides share them,
        // as converting them might round or hide a difference.
        default:
            return QStringLiteral("decoded as Qt's format %1, not as straight 8-bit channels")
                .arg(static_cast<int>(image->format()));
        }
    }
    // Both images now hold one QRgb per pixel and have the same size, so one pair of indexes
    // serves both. Colour counts even where alpha is 0.
    for (int y = 0; y < painted.height(); ++y) {
        const auto* paintedLine = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
        const auto* committedLine = reinterpret_cast<const QRgb*>(committed.constScanLine(y));
        for (int x = 0; x < painted.width(); ++x) {
            if (paintedLine[x] != committedLine[x]) {
                return QStringLiteral("pixel %1, %2 is %3 painted, %4 committed (ARGB)")
                    .arg(x)
                    .arg(y)
                    .arg(Hex(paintedLine[x]), Hex(committedLine[x]));
            }
        }
    }
    return {};
}

// The images of an .ico file, as stored: a PNG entry decoded by Qt's PNG
// reader, a DIB entry read from its 32-bit rows (bottom-up, blue, green, red
// and straight alpha) with its 1-bit mask, which Qt's .ico reader would
// premultiply.
struct IconImage {
    QImage image;
    // Stays empty for a PNG entry.
    QByteArray mask;  // a DIB's, for the readers that ignore alpha
};

// Throws std::runtime_error for a malformed icon; the little-endian readers throw
// std::out_of_range when a field lies outside the data. The caller catches both as std::exception.
QList<IconImage> IcoImages(const QByteArray& ico) {
    if (LittleU16(ico, 0) != 0 || LittleU16(ico, 2) != 1) {
        throw std::runtime_error("not an icon file");
    }
    QList<IconImage> images;
    const int count = LittleU16(ico, 4);
    for (int i = 0; i < count; ++i) {
        // A 6-byte header, then 16 bytes per entry: entry 1 starts at 22, with its byte count at
        // 30 and its offset at 34.
        const qsizetype entry = 6 + 16 * static_cast<qsizetype>(i);
        const qsizetype offset = LittleU32(ico, entry + 12);
        const qsizetype bytes = LittleU32(ico, entry + 8);
        if (offset + bytes > ico.size()) {
            throw std::runtime_error("an image lies past the end of the file");
        }
        const QByteArray data = ico.mid(offset, bytes);
        // A PNG that fails to decode is still appended, as a null image, and ImageDifference
        // reports it later.
        if (data.startsWith("\x89PNG\r\n\x1a\n")) {
            images.append({QImage::fromData(data, "PNG"), {}});
            continue;
        }
        const auto width = static_cast<int>(LittleU32(data, 4));
        const auto height = static_cast<int>(LittleU32(data, 8)) / 2;  // colour and mask rows
        // These checks come before the sizes are used: a 40-byte header, 32 bits a pixel, no
        // compression, and sides of 1 to 256, which keeps the products below small.
        if (LittleU32(data, 0) != 40 || LittleU16(data, 14) != 32 || LittleU32(data, 16) != 0 ||
            width <= 0 || height <= 0 || width > 256 || height > 256) {
            throw std::runtime_error("an image is neither a PNG nor a 32-bit DIB");
        }
        const qsizetype pixels = 40 + static_cast<qsizetype>(width) * height * 4;
        // Mask rows are padded to whole 4-byte units: a width of 16 takes 4 bytes a row, 48 takes
        // 8. A 16x16 image thus has its mask at 40 + 1024 = 1064, 64 bytes long.
        const qsizetype maskBytes = static_cast<qsizetype>((width + 31) / 32 * 4) * height;
        if (data.size() < pixels + maskBytes) {
            throw std::runtime_error("an image is cut short");
        }
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            // Turns the rows the right way up: in a 16x16 image, y = 0 reads stored row 15, at
            // byte 40 + 15 * 64 = 1000.
            const auto* row = reinterpret_cast<const unsigned char*>(data.constData()) + 40 +
                              static_cast<qsizetype>(height - 1 - y) * width * 4;
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                line[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
            }
        }
        // The mask is kept as raw bytes in stored order, so a change in the row padding counts as
        // well.
        images.append({image, data.mid(pixels, maskBytes)});
    }
    return images;
}

QString IconsDifference(const QByteArray& painted, const QByteArray& committed) {
    QList<IconImage> paintedImages;
    QList<IconImage> committedImages;
    // The painted file is parsed first, so its error is the one returned if both are malformed.
    try {
        paintedImages = IcoImages(painted);
        committedImages = IcoImages(committed);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    if (paintedImages.size() != committedImages.size()) {
        return QStringLiteral("%1 images painted, %2 committed")
            .arg(paintedImages.size())
            .arg(committedImages.size());
    }
    for (qsizetype i = 0; i < paintedImages.size(); ++i) {
        QString difference = ImageDifference(paintedImages[i].image, committedImages[i].image);
        // The mask is looked at only once the pixels agree. A PNG against a DIB with equal pixels
        // also ends here, since only the DIB has a mask.
        if (difference.isEmpty() && paintedImages[i].mask != committedImages[i].mask) {
            difference = QStringLiteral("its 1-bit mask differs");
        }
        if (!difference.isEmpty()) {
            return QStringLiteral("image %1 (%2 pixels): %3")
                .arg(i)
                .arg(committedImages[i].image.width())
                .arg(difference);
        }
    }
    return {};
}

// The first line in which two texts differ.
QString TextDifference(const QByteArray& painted, const QByteArray& committed) {
    // Text ending in a newline yields an empty last piece, so a missing final newline shows up as
    // a missing line.
    const QList<QByteArray> paintedLines = painted.split('\n');
    const QList<QByteArray> committedLines = committed.split('\n');
    for (qsizetype i = 0; i < std::max(paintedLines.size(), committedLines.size()); ++i) {
        const QByteArray a = paintedLines.value(i);
        const QByteArray b = committedLines.value(i);
        // value() gives an empty array past the end, so the size tests are needed to tell a
        // missing line from an empty one.
        if (a != b || i >= paintedLines.size() || i >= committedLines.size()) {
            // Both texts go in through one arg call, so a %1 or %2 inside the first is not taken
            // for a place marker.
            return QStringLiteral("line %1 is \"%2\" painted, \"%3\" committed")
                .arg(i + 1)
                .arg(QString::fromUtf8(a), QString::fromUtf8(b));
        }
    }
    return {};
}

}  // namespace

QString PaintedContentDifference(const QString& name, const QByteArray& painted,
                                 const QByteArray& committed) {
    // The endings are matched case-sensitively; a name ending in .PNG would be compared as text.
    if (name.endsWith(QLatin1String(".png"))) {
        return ImageDifference(QImage::fromData(painted, "PNG"),
                               QImage::fromData(committed, "PNG"));
    }
    if (name.endsWith(QLatin1String(".ico"))) {
        return IconsDifference(painted, committed);
    }
    return TextDifference(painted, committed);
}
