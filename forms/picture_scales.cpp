/*
 * Chooses which painted scale suits a screen's density and builds the picture's name for it.
 */
#include "forms/picture_scales.h"

#include "forms/scaling.h"

#include <algorithm>

namespace forms {

// Rounds up: 96 gives 191 / 96 = 1, 120 gives 215 / 96 = 2, and 480 gives 5, clamped to 3.
int PaintedScaleFor(int dpi) {
    // The smallest scale whose pixels are at least as many as the screen's.
    return std::clamp((dpi + DesignedDpi - 1) / DesignedDpi, 1, LargestPaintedScale);
}

std::array<int, LargestPaintedScale> PictureScalesFor(int dpi) {
    const int covering = PaintedScaleFor(dpi);
    std::array<int, LargestPaintedScale> scales{};
    std::size_t next = 0;
    for (int scale = covering; scale <= LargestPaintedScale; ++scale) {
        scales[next++] = scale;
    }
    // With 2 covering, the order is 2, 3, 1.
    for (int scale = covering - 1; scale >= 1; --scale) {
        scales[next++] = scale;
    }
    return scales;
}

std::string PaintedPictureName(std::string_view picture, int scale) {
    std::string name(picture);
    if (scale > 1) {
        name += '@' + std::to_string(scale) + 'x';
    }
    return name;
}

}  // namespace forms
