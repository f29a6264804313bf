// Numbers drawn as strokes, so that the pictures do not depend on which
// fonts the painting machine happens to have.
#pragma once

#include <QPainterPath>

namespace painter {

// The centre line of a number's digits, in a box 10 units high whose top-left
// corner is the origin; each digit is 6 units wide, with 2.5 units between
// digits. Meant to be stroked with a pen about 1.6 units wide and round caps.
QPainterPath NumberStrokes(int number);

}  // namespace painter
