// Comparing a picture the program shows with the picture it was drawn from.
#pragma once

#include <QImage>
#include <QString>

// Empty when `actual` and `expected` are the same picture, pixel for pixel;
// otherwise says how they differ, for the failure message.
//
// Both are compared premultiplied. Qt keeps a picture with alpha premultiplied
// once it is a QPixmap or a QIcon, and premultiplying rounds exactly on every
// processor, whereas the way back to straight alpha uses an approximate
// reciprocal whose last bit depends on the processor. A premultiplied
// comparison is still exact, so a scaled, shifted or different picture fails.
QString PictureDifference(const QImage& actual, const QImage& expected);
