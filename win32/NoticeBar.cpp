/*
 * Makes a status control along the bottom of a window and later moves it for another density.
 * Create must come before Place, which works on the handle that Create stored. FontFor only makes
 * a font and hands it to the caller; the control borrows the font it is given.
 */
#include "win32/NoticeBar.h"

#include "win32/ChildControl.h"
#include "win32/Dpi.h"
#include "win32/WideText.h"

#include "forms/placement.h"
#include "forms/texts.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

void TNoticeBar::Create(HWND window, SIZE client, int height, HFONT font) {
    // CCS_NORESIZE: the window places the bar itself, at its designed height,
    // instead of the bar taking its own from the font.
    const forms::Rect place = forms::AlongTheBottom({client.cx, client.cy}, height);
    handle_ =
        CreateChild(window, STATUSCLASSNAMEW, L"", CCS_NORESIZE | CCS_NOPARENTALIGN, 0,
                    {place.left, place.top, place.left + place.width, place.top + place.height});
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Simple mode shows a single text, which is addressed by SB_SIMPLEID below instead of by a
    // part's number.
    SendMessageW(handle_, SB_SIMPLE, TRUE, 0);
    const std::wstring notice = WideText(forms::MakerNotice());
    SendMessageW(handle_, SB_SETTEXTW, SB_SIMPLEID | SBT_NOBORDERS,
                 reinterpret_cast<LPARAM>(notice.c_str()));
}

TFont TNoticeBar::FontFor(UINT dpi) {
    const NONCLIENTMETRICSW metrics = NonClientMetricsFor(dpi);
    TFont font(CreateFontIndirectW(&metrics.lfStatusFont));
    if (font.Get() == nullptr) {
        throw std::runtime_error("the status bar's font cannot be made");
    }
    return font;
}

void TNoticeBar::Place(SIZE client, int height, HFONT font) {
    // FALSE asks for no repaint with the new font, as the bar is placed anew just after.
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const forms::Rect place = forms::AlongTheBottom({client.cx, client.cy}, height);
    SetWindowPos(handle_, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
