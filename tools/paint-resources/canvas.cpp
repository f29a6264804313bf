/*
 * Makes the transparent canvas a glyph is painted on and turns the painted result into its final
 * form. The order is fixed by the formats: NewCanvas gives premultiplied colour, Straightened
 * accepts just that and returns straight colour, and WhiteAsTransparent accepts just straight
 * colour.
 */
#include "canvas.h"

#include <QColor>

#include <algorithm>
#include <stdexcept>

namespace painter {

namespace {

// c × 255 / alpha, to the nearest integer.
int Unpremultiplied(int channel, int alpha) {
    // Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives 16384 / 128 = 128. The
    // cap holds a channel larger than its alpha to 255. Alpha must not be 0, which Straightened
    // handles apart.
    return std::min(255, (channel * 255 + alpha / 2) / alpha);
}

}  // namespace

QImage NewCanvas(QSize size, int scale) {
    QImage canvas(size * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so they are cleared before anything is blended onto
    // them.
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage Straightened(const QImage& premultiplied) {
    if (premultiplied.format() != QImage::Format_ARGB32_Premultiplied) {
        throw std::invalid_argument("Straightened takes premultiplied ARGB32");
    }
    QImage result(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int alpha = qAlpha(from[x]);
            if (alpha == 0) {
                to[x] = 0;  // transparent, and the same bytes every time
            } else if (alpha == 255) {
                to[x] = from[x];
            } else {
                to[x] = qRgba(Unpremultiplied(qRed(from[x]), alpha),
                              Unpremultiplied(qGreen(from[x]), alpha),
                              Unpremultiplied(qBlue(from[x]), alpha), alpha);
            }
        }
    }
    return result;
}

QImage WhiteAsTransparent(QImage picture) {
    if (picture.format() != QImage::Format_ARGB32) {
        throw std::invalid_argument("WhiteAsTransparent takes straight ARGB32");
    }
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Alpha is masked off, so pure white goes at any opacity, while 0xfffffe stays.
            // Premultiplied, half-transparent white would be stored as grey and missed.
            if ((line[x] & RGB_MASK) == 0xffffffu) {
                line[x] = 0;
            }
        }
    }
    return picture;
}

}  // namespace painter
