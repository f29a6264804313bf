// Which arrangement of the windows a screen gets, and the scale it draws them
// at. Screens are measured as a browser measures them, in pixels at 96 dots
// per inch (CSS pixels); a scale is pixels of the screen to a designed pixel
// or unit.
#pragma once

#include "forms/geometry.h"

namespace forms {

enum class Arrangement {
    // The designed windows at their designed size: a desktop with a mouse.
    Designed,
    // The designed windows enlarged to fill the screen: a tablet, whose finger
    // needs more than the designed fields.
    Enlarged,
    // The main window rearranged for a finger on a narrow screen
    // (forms/phone_window.h): a phone, upright or on its side.
    Phone,
};

// A screen this narrow (or, touched, this low: a phone on its side) gets
// the phone arrangement.
inline constexpr int NarrowScreen = 480;
// The room left round the enlarged window.
inline constexpr int EnlargedMargin = 8;

Arrangement ArrangementFor(Size screen, bool touch);

// The designed main window's outer size where the front end draws its menu
// bar itself, as the page does.
Size DesignedWindowSize();

// The enlarged windows: as large as fits on the screen with the margin round
// them, never smaller than designed.
double EnlargedScale(Size screen);

// The phone arrangement: as wide as the screen, and larger than its units
// only while the whole window stays in view; a screen narrower than its units
// draws them smaller rather than scroll sideways.
double PhoneScale(Size screen);

}  // namespace forms
