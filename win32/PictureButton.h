// Drawing the program's picture buttons (owner-drawn BUTTON controls): the
// system's push button with the picture, transparent where it is, centred on
// it, alone or left of a caption. In high contrast the face, frame, focus and
// caption are in the system's colours.
#pragma once

#include "win32/Picture.h"

#include "forms/geometry.h"

#include <windows.h>

#include <string>

struct TButtonCaption {
    std::wstring text;
    HFONT font = nullptr;
    forms::Colour colour =
        0;        // the design's: the system's text colour where it would not stand out
    int gap = 0;  // between the picture and the caption, in pixels
};

// Makes the button light up under the mouse, as the system's own buttons do
// with a visual style; call once after creating it.
void TrackMouseOver(HWND button);

// Answers WM_DRAWITEM for such a button; `caption` may be null. A change of
// state alone (ODA_SELECT, ODA_FOCUS) is drawn with the button's next paint.
void DrawPictureButton(const DRAWITEMSTRUCT& item, const TPicture& picture,
                       const TButtonCaption* caption);
// The same, in the scheme given rather than the system's: with `highContrast`
// in the system's colours, even under a visual style.
void DrawPictureButton(const DRAWITEMSTRUCT& item, const TPicture& picture,
                       const TButtonCaption* caption, bool highContrast);
