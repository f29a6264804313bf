/*
 * Converts designed pixels to a screen's density in integer arithmetic.
 */
#include "forms/scaling.h"

#include <cstdint>

namespace forms {

int Scaled(int designed, int dpi) {
    // In 64 bits, so that the product can't overflow int.
    const std::int64_t product = std::int64_t{designed} * dpi;
    const std::int64_t half = DesignedDpi / 2;
    // Division truncates towards zero, so a negative product is rounded as a positive one: -1 at
    // 144 dpi gives -(192 / 96) = -2.
    return static_cast<int>(product >= 0 ? (product + half) / DesignedDpi
                                         : -((-product + half) / DesignedDpi));
}

Point Scaled(Point designed, int dpi) {
    return {Scaled(designed.left, dpi), Scaled(designed.top, dpi)};
}

Size Scaled(Size designed, int dpi) {
    return {Scaled(designed.width, dpi), Scaled(designed.height, dpi)};
}

Rect Scaled(Rect designed, int dpi) {
    return {Scaled(designed.left, dpi), Scaled(designed.top, dpi), Scaled(designed.width, dpi),
            Scaled(designed.height, dpi)};
}

int ScaledFontPixels(int designed, int dpi) {
    return static_cast<int>(std::int64_t{designed} * dpi / DesignedDpi);
}

}  // namespace forms
