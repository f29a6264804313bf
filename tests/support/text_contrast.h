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
// nothing else. Whole pixels of a stroke show the ink exactly; a smoothed edge
// mixes it with the background, and where the ink is darker (or lighter) than
// the background in every channel, as navy on grey or white on black, the mix
// stands out less than the ink: then the ink found does not depend on how the
// edges were rounded. A mix of two unlike hues can stand out a little more
// than either, by hundredths of the ratio.
TextContrast MeasureText(const std::vector<forms::Colour>& pixels);
