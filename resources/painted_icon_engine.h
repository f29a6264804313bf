// What the program's icon engines share: each draws from pictures read in
// device pixels, and Qt 6.4 asks for a picture in three ways.
#pragma once

#include <QIconEngine>

namespace resources {

class PaintedIconEngine : public QIconEngine {
public:
    // At ratio 1.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) final;

    // For the painter's device pixel ratio.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) final;
};

}  // namespace resources
