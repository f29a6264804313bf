// An icon drawn from pictures painted at several densities.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <array>

namespace resources {

// `densities` holds one picture at 1, 2 and 3 device pixels to a unit. At a
// device pixel ratio r the icon draws from the first of them painted for r or
// more, scaled down smoothly to r when r lies in between (3 above 3).
QIcon DensityIcon(const std::array<QPixmap, 3>& densities);

}  // namespace resources
