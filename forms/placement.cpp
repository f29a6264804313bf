/*
 * Centres windows and button contents by one rule, CentredStart(), and lays out the status bar.
 */
#include "forms/placement.h"

#include <algorithm>

namespace forms {

namespace {

// The start of `length` centred in `room` from `start`; never before `start`.
int CentredStart(int start, int room, int length) {
    // A length of 520 in a room of 1000 starts 240 in; one of 1200 would give -100, which max()
    // raises to 0.
    return start + std::max(0, (room - length) / 2);
}

}  // namespace

Point CentredIn(Size window, Rect area) {
    return {CentredStart(area.left, area.width, window.width),
            CentredStart(area.top, area.height, window.height)};
}

Rect AlongTheBottom(Size client, int height) {
    return {0, client.height - height, client.width, height};
}

PictureAndCaption CentredTogether(Rect button, Size picture, Size caption, int gap) {
    // Contents wider than the button start at its left edge and run past the right.
    const int left = CentredStart(button.left, button.width, picture.width + gap + caption.width);
    return {{left, CentredStart(button.top, button.height, picture.height)},
            {left + picture.width + gap, CentredStart(button.top, button.height, caption.height)}};
}

}  // namespace forms
