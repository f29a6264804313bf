// How well a text shown on the screen stands out, read from its pixels alone,
// so that the same measure serves every front end and every way of smoothing
// the letters.
#pragma once

#include "forms/geometry.h"

#include <string>
#include <vector>

struct TextContrast {
    forms::Colour background = 0;  // the colour most of the text's rectangle is
    forms::Colour ink = 0;         // of all its colours, the one furthest from that
    double ratio = 1;              // between the two, as WCAG 2 counts it

    // "ink 0xFFFFFF on 0x000000, 21:1", for a failure message.
    std::string Describe() const;
};

// The pixels (0xRRGGBB, any order) of a rectangle that holds one text and
// nothing else. Smoothed edges blend the ink with the background and stand out
// less than the ink itself, which whole pixels of a stroke show exactly: the
// measure does not depend on how the edges were rounded.
TextContrast MeasureText(const std::vector<forms::Colour>& pixels);
