/*
 * Compares two images pixel by pixel after bringing both to one format, and words the result as a
 * short message: a missing picture, unequal sizes, or the number of differing pixels with the
 * place and colours of the first.
 */
#include "support/same_picture.h"

#include <QColor>
#include <QSize>

namespace {

QString Describe(QSize size) {
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

QString Hex(QRgb pixel) {
    // Eight hex digits padded with zeros, alpha first: 0x00FF8000 becomes #00ff8000.
    return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0'));
}

}  // namespace

QString PictureDifference(const QImage& actual, const QImage& expected) {
    // Two null images are a difference too, so pictures that both failed to load cannot pass as
    // equal.
    if (actual.isNull() || expected.isNull()) {
        return QStringLiteral("a picture is missing");
    }
    if (actual.size() != expected.size()) {
        return QStringLiteral("%1 pixels, expected %2")
            .arg(Describe(actual.size()), Describe(expected.size()));
    }
    // With one 32-bit format on both sides, a scan line can be read as QRgb values.
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int differing = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y) {
        const auto* actualLine = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* expectedLine = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (actualLine[x] != expectedLine[x]) {
                if (differing++ == 0) {
                    first = QStringLiteral("first at %1,%2: %3, expected %4")
                                .arg(x)
                                .arg(y)
                                .arg(Hex(actualLine[x]), Hex(expectedLine[x]));
                }
            }
        }
    }
    if (differing == 0) {
        return {};
    }
    return QStringLiteral("%1 pixels differ (premultiplied ARGB); %2").arg(differing).arg(first);
}
