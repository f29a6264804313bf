// Whether a text stands out from what it is drawn on, and the colour it is
// drawn in so that it does: the relative luminance and contrast ratio of
// WCAG 2, whose AA level asks 4.5:1 of text.
#pragma once

#include "forms/geometry.h"

namespace forms {

inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;

// The ratio a text must reach against its background.
inline constexpr double ReadableContrast = 4.5;

// 0 for black to 1 for white, from the colour's sRGB channels made linear.
double RelativeLuminance(Colour colour);

// (lighter + 0.05) / (darker + 0.05): 1 for two equal colours, 21 for black
// and white; the order of the two does not matter.
double ContrastRatio(Colour one, Colour other);

// How the system draws its own texts: the text colour it pairs with the
// background in question, and whether the user asked for high contrast.
struct SystemText {
    Colour colour = Black;
    bool highContrast = false;
};

// The colour to draw a text of the design colour in, on `background`. The
// design's own while it stands out by ReadableContrast and the user has not
// asked for high contrast; the system's text colour otherwise, which in high
// contrast is the user's choice and so is taken as it is; and should even that
// not stand out outside high contrast, black or white, whichever stands out
// more.
Colour ReadableText(Colour design, Colour background, SystemText system);

}  // namespace forms
