// Drawing the program's picture buttons (owner-drawn BUTTON controls): the
// system's push button with the picture, transparent where it is, centred on
// it, alone or left of a caption.
#pragma once

#include "win32/Picture.h"

#include <windows.h>

#include <string>

struct TButtonCaption {
    std::wstring text;
    HFONT font = nullptr;
    COLORREF colour = 0;
    int gap = 0;  // between the picture and the caption, in pixels
};

// Answers WM_DRAWITEM for such a button; `caption` may be null.
void DrawPictureButton(const DRAWITEMSTRUCT& item, const TPicture& picture,
                       const TButtonCaption* caption);
