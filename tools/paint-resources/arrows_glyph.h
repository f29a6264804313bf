// The Order button's picture.
#pragma once

#include <QImage>

namespace painter {

// 36 × 34 units at `scale` pixels a unit, straight ARGB32: two green curved
// arrows chasing each other around a circle.
QImage PaintArrowsGlyph(int scale);

}  // namespace painter
