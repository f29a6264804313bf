/*
 * Measures contrast between colours packed as 0xRRGGBB and picks a text colour by it: channels are
 * made linear, weighted into a luminance, and compared as a ratio.
 */
#include "forms/contrast.h"

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

double Linear(unsigned channel) {
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Colour colour) {
    return 0.2126 * Linear((colour >> 16) & 0xFF) + 0.7152 * Linear((colour >> 8) & 0xFF) +
           0.0722 * Linear(colour & 0xFF);
}

double ContrastRatio(Colour one, Colour other) {
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Colour ReadableText(Colour design, Colour background, SystemText system) {
    // Green 0x008000 on white has luminance of about 0.154, so 1.05 / 0.204 gives about 5.1 and
    // the design colour stays.
    if (!system.highContrast && ContrastRatio(design, background) >= ReadableContrast) {
        return design;
    }
    if (system.highContrast || ContrastRatio(system.colour, background) >= ReadableContrast) {
        return system.colour;
    }
    return ContrastRatio(Black, background) >= ContrastRatio(White, background) ? Black : White;
}

}  // namespace forms
