// A size of the design, at 96 dots per inch, on a screen of another density,
// by the tests' own arithmetic rather than the program's.
#pragma once

#include <windows.h>

// Rounded to the nearest pixel, halves up: 22.5 is 23.
int AtDpi(int designed, UINT dpi);
