/*
 * Chooses a window arrangement from screen size and touch, and works out how far the enlarged and
 * phone windows are scaled to fit.
 */
#include "forms/arrangement.h"

#include "forms/main_window.h"
#include "forms/phone_window.h"

#include <algorithm>

namespace forms {

namespace {

double Ratio(int room, int length) {
    return static_cast<double>(room) / length;
}

}  // namespace

Arrangement ArrangementFor(Size screen, bool touch) {
    // A low screen counts only with touch; a narrow one counts either way.
    if (screen.width <= NarrowScreen || (touch && screen.height <= NarrowScreen)) {
        return Arrangement::Phone;
    }
    return touch ? Arrangement::Enlarged : Arrangement::Designed;
}

Size DesignedWindowSize() {
    return {main_window::Client.width, main_window::MenuBarHeight + main_window::Client.height};
}

double EnlargedScale(Size screen) {
    const Size window = DesignedWindowSize();
    return std::max(1.0, std::min(Ratio(screen.width - 2 * EnlargedMargin, window.width),
                                  Ratio(screen.height - 2 * EnlargedMargin, window.height)));
}

double PhoneScale(Size screen) {
    const Size window = phone_window::Window;
    // The floor of 1.0 covers height alone, so width still caps the scale: ratios 0.9 and 2.0 give
    // 0.9.
    return std::min(Ratio(screen.width, window.width),
                    std::max(1.0, Ratio(screen.height, window.height)));
}

}  // namespace forms
