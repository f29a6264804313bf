// Where a window or a button's contents go, in plain pixels.
#pragma once

#include "forms/geometry.h"

namespace forms {

// The top-left corner that puts `window` in the middle of `area` (a screen
// without its task bars); a window larger than the area keeps to its top-left.
Point CentredIn(Size window, Rect area);

// A status bar `height` high along the bottom of a client area, full width.
Rect AlongTheBottom(Size client, int height);

// A picture left of a caption, `gap` pixels apart, the two centred together in
// `button` and each centred vertically.
struct PictureAndCaption {
    Point picture;
    Point caption;
};
PictureAndCaption CentredTogether(Rect button, Size picture, Size caption, int gap);

}  // namespace forms
