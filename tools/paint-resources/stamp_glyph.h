// The Generate button's picture.
#pragma once

#include <QImage>

namespace painter {

// 32 × 28 units at `scale` pixels a unit, straight ARGB32: a grey-brown
// postage stamp with a perforated edge and a lightning bolt cut out of its middle.
QImage PaintStampGlyph(int scale);

}  // namespace painter
