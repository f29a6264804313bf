// A blank picture to paint on, and the last step every button picture goes
// through before it is saved.
#pragma once

#include <QImage>
#include <QSize>

namespace painter {

// A fully transparent picture of the given size, premultiplied for painting.
QImage NewCanvas(QSize size);

// The picture as straight (not premultiplied) ARGB, with every pure white
// pixel made transparent: on a button, pure white is the see-through colour,
// whether it is the background or something drawn inside the picture.
QImage WhiteAsTransparent(const QImage& picture);

}  // namespace painter
