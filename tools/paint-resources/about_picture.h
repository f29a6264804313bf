// The About window's picture.
#pragma once

#include <QImage>

namespace painter {

// 250 × 269 units at `scale` pixels a unit, opaque RGB32: a golden star over
// six numbered lottery balls and a ticket with the same six numbers crossed,
// against a night-blue sky.
QImage PaintAboutPicture(int scale);

}  // namespace painter
