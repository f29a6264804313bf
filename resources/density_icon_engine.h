// An icon drawn from pictures painted at several densities.
#pragma once

#include "forms/picture_scales.h"

#include <QIcon>
#include <QString>

#include <array>

namespace resources {

// `paths` names one PNG painted at 1, 2 and 3 device pixels to a unit; each is
// read the first time it is drawn. At a device pixel ratio r the icon draws
// from the painting forms::PaintedScaleFor chooses for r, scaled down
// smoothly to r when r lies in between.
QIcon DensityIcon(const std::array<QString, forms::LargestPaintedScale>& paths);

}  // namespace resources
