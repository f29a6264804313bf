// The About window's "ОК" button picture.
#pragma once

#include <QImage>

namespace painter {

// 37 × 36 units at `scale` pixels a unit, straight ARGB32: a green disc with
// a tick cut out of it.
QImage PaintTickGlyph(int scale);

}  // namespace painter
