// The main icon as a scalable drawing, for desktops that draw icons at any size.
#pragma once

#include <QByteArray>

namespace painter {

// An SVG document of the icon star on a transparent square 48 units wide: the
// same polygons as the painted icons, numbers to 1/1000 unit.
QByteArray StarIconSvg();

}  // namespace painter
