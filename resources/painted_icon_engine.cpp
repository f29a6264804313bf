/*
 * Answers Qt's plain pixmap and paint requests through one scaledPixmap call, sized in device
 * pixels.
 */
#include "resources/painted_icon_engine.h"

#include <QPainter>

namespace resources {

QPixmap PaintedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    // Each derived engine must override scaledPixmap: Qt's default calls pixmap again, without
    // end.
    return scaledPixmap(size, mode, state, 1);
}

void PaintedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    const qreal ratio = painter->device()->devicePixelRatio();
    QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
    // Without the ratio, a picture made 64 pixels wide for 32 units at ratio 2 would draw 64 units
    // wide.
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), picture);
}

}  // namespace resources
