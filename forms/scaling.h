// The designed pixels, at 96 dots per inch, on a screen of another density.
#pragma once

#include "forms/geometry.h"

namespace forms {

inline constexpr int DesignedDpi = 96;

// designed × dpi / 96, rounded to the nearest pixel, halves away from zero.
int Scaled(int designed, int dpi);
Point Scaled(Point designed, int dpi);
Size Scaled(Size designed, int dpi);
// Each of the four values on its own, so that controls placed side by side
// keep their designed gaps as nearly as whole pixels allow.
Rect Scaled(Rect designed, int dpi);

// A font's size in pixels on the denser screen, rounded down: text does not
// grow in step with its size, and a text must stay within the place scaled
// for it.
int ScaledFontPixels(int designed, int dpi);

}  // namespace forms
