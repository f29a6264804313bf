/*
 * Converts colours, picks readable text colours and repaints a window when the scheme changes. No
 * colour is kept here: each call asks the system anew, so the repaint that ends FollowColourScheme
 * is enough for static texts to take up the new scheme.
 */
#include "win32/ColourScheme.h"

#include "forms/contrast.h"

bool HighContrastOn() {
    HIGHCONTRASTW contrast{};
    // The system call fails without the size, and failure counts as no high contrast.
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) != FALSE &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

COLORREF ColourRef(forms::Colour colour) {
    // COLORREF keeps red in the lowest byte: 0x112233 becomes 0x332211.
    return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

forms::Colour ColourOf(COLORREF colour) {
    return (forms::Colour{GetRValue(colour)} << 16) | (forms::Colour{GetGValue(colour)} << 8) |
           GetBValue(colour);
}

forms::Colour SystemColour(int element) {
    return ColourOf(GetSysColor(element));
}

COLORREF ReadableTextColour(forms::Colour design, COLORREF background, int systemText,
                            bool highContrast) {
    return ColourRef(forms::ReadableText(design, ColourOf(background),
                                         {SystemColour(systemText), highContrast}));
}

LRESULT ColourStaticText(WPARAM dc, forms::Colour design) {
    const auto context = reinterpret_cast<HDC>(dc);
    SetTextColor(context, ReadableTextColour(design, GetSysColor(COLOR_BTNFACE), COLOR_BTNTEXT,
                                             HighContrastOn()));
    SetBkColor(context, GetSysColor(COLOR_BTNFACE));
    // The brush matches the text background set above, so no box shows behind the letters. It
    // belongs to the system and must not be deleted.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void FollowColourScheme(HWND window, UINT message, WPARAM wParam) {
    switch (message) {
    case WM_SYSCOLORCHANGE:
        // Only top-level windows hear of it from the system.
        EnumChildWindows(
            window,
            [](HWND child, LPARAM) -> BOOL {
                SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
                return TRUE;
            },
            0);
        break;
    case WM_SETTINGCHANGE:
        // Other settings leave the colours alone and cause no repaint.
        if (wParam != SPI_SETHIGHCONTRAST) {
            return;
        }
        break;
    case WM_THEMECHANGED:
        break;
    default:
        return;
    }
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
