// A blank picture to paint on, and the exact steps every picture goes through
// before it is saved.
#pragma once

#include <QImage>
#include <QSize>

namespace painter {

// A fully transparent picture, premultiplied for painting, of `size` drawn at
// `scale` device pixels to a unit: size × scale pixels. Scale the painter by
// `scale` and draw in units.
QImage NewCanvas(QSize size, int scale);

// The premultiplied picture as straight (not premultiplied) ARGB32, each
// channel rounded to the nearest step with integer arithmetic. Qt's own
// conversion rounds differently on different processors; this one gives the
// same bytes everywhere.
QImage Straightened(const QImage& premultiplied);

// The straight ARGB32 picture with every pure white pixel made transparent:
// on a button, pure white is the see-through colour, whether it is the
// background or something drawn inside the picture.
QImage WhiteAsTransparent(QImage picture);

}  // namespace painter
