// The About window's "ОК" button picture.
#pragma once

#include <QImage>

namespace painter {

// 37 × 36: a green disc with a tick cut out of it.
QImage PaintTickGlyph();

}  // namespace painter
