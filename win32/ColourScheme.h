// The system's colour scheme as the program's windows draw in it: the design's
// colours for texts where they stand out from what they are drawn on, the
// system's where they would not or where the user asked for high contrast,
// and the windows repainted when the scheme changes.
#pragma once

#include "forms/geometry.h"

#include <windows.h>

// Whether the user asked for high contrast (SPI_GETHIGHCONTRAST).
bool HighContrastOn();

COLORREF ColourRef(forms::Colour colour);
forms::Colour ColourOf(COLORREF colour);
// The system colour `element` (COLOR_BTNFACE ...) as 0xRRGGBB.
forms::Colour SystemColour(int element);

// The colour for a text of the design colour on `background`, where the
// system's scheme draws its texts in the system colour `systemText`
// (COLOR_BTNTEXT on the button face, ...).
COLORREF ReadableTextColour(forms::Colour design, COLORREF background, int systemText,
                            bool highContrast);

// Answers WM_CTLCOLORSTATIC for a text of the design colour on the window's
// background, the button face.
LRESULT ColourStaticText(WPARAM dc, forms::Colour design);

// After a change of the system's colours, of high contrast or of the visual
// style (WM_SYSCOLORCHANGE, WM_SETTINGCHANGE, WM_THEMECHANGED): the window's
// common controls, which keep the colours, are told, and all of it is painted
// again. Other messages are left alone.
void FollowColourScheme(HWND window, UINT message, WPARAM wParam);
