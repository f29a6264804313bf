// The Order button's picture.
#pragma once

#include <QImage>

namespace painter {

// 36 × 34: two green curved arrows chasing each other around a circle.
QImage PaintArrowsGlyph();

}  // namespace painter
