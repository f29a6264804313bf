/*
 * Scales a length of the design in whole numbers only.
 */
#include "designed_size.h"

int AtDpi(int designed, UINT dpi) {
    // 15 at 144 dpi: (4320 + 96) / 192 = 23, from 22.5.
    return (designed * static_cast<int>(dpi) * 2 + 96) / (96 * 2);
}
