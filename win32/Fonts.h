// Fonts of the designed families and pixel sizes, made for a screen's density.
#pragma once

#include "win32/GdiObject.h"

#include "forms/geometry.h"

#include <string_view>

TFont CreatePixelFont(const forms::Font& font, UINT dpi);

// The height of a line of the font's text: ascent and descent.
int TextHeight(HFONT font);

// The size of a text in the font; line breaks make more lines.
SIZE TextSize(HFONT font, std::wstring_view text);
