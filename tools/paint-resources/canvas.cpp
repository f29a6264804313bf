#include "canvas.h"

#include <QColor>

namespace painter {

QImage NewCanvas(QSize size) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage WhiteAsTransparent(const QImage& picture) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] & RGB_MASK) == 0xffffffu || qAlpha(line[x]) == 0) {
                line[x] = 0;  // transparent, and the same bytes every time
            }
        }
    }
    return result;
}

}  // namespace painter
