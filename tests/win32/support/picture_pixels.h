// The pixels of a picture as compiled into the program, and of a control as
// the screen shows it, for comparing the two.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // top row first; alpha in the top byte

    std::uint32_t At(int x, int y) const {
        return argb.at(static_cast<std::size_t>(y * width + x));
    }
};

// The compiled-in PNG of that resource name ("GENERATE"), not premultiplied.
Pixels CompiledPicture(const wchar_t* name);

// What `paint` draws on a 32-bit bitmap of that size, black to begin with.
Pixels Painted(int width, int height, const std::function<void(HDC)>& paint);

// The client area of `control`, painted afresh; alpha is 0xFF.
Pixels Shown(HWND control);

// The client area of `control` as the screen holds it now, painted by the
// program's own doing only; alpha is 0xFF.
Pixels OnScreen(HWND control);

// An owner-drawn button as its window draws it in `state` (ODS_FOCUS,
// ODS_SELECTED ...), into a bitmap of its size: for states the system's own
// input cannot make; alpha is 0xFF.
Pixels DrawnAs(HWND button, UINT state);

// Compares `picture` with what `shown` has at `at`: an opaque pixel must be the
// picture's own colour, a transparent one the colour beside the picture on
// the same row (the button's face), never black. Blended edge pixels depend
// on rounding and are not compared.
void ExpectPictureAt(const Pixels& shown, const Pixels& picture, POINT at);

// The picture `name` (a compiled-in resource, "GENERATE"), designed at
// `designed` pixels, shown in the middle of `button` at the scale of `dpi`:
// what its painting covers, a pixel either way, as scaling blends its edges.
void ExpectPictureCentred(HWND button, const wchar_t* name, SIZE designed, UINT dpi);

// The smallest rectangle holding every pixel of `picture` that is not fully
// transparent.
RECT PaintedBounds(const Pixels& picture);

// The smallest rectangle within `area` of `shown` holding every pixel unlike
// the one at area's top-left corner (the face around a picture).
RECT BoundsUnlikeTheFace(const Pixels& shown, const RECT& area);
