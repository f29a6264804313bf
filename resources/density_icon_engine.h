// An icon drawn from pictures painted at several densities.
#pragma once

#include <QIcon>
#include <QString>

#include <array>

namespace resources {

// `paths` names one PNG painted at 1, 2 and 3 device pixels to a unit; each is
// read the first time it is drawn. At a device pixel ratio r the icon draws
// from the first of them painted for r or more, scaled down smoothly to r when
// r lies in between (3 above 3).
QIcon DensityIcon(const std::array<QString, 3>& paths);

}  // namespace resources
