#include "win32/NoticeBar.h"

#include "win32/ChildControl.h"
#include "win32/Dpi.h"
#include "win32/WideText.h"

#include "forms/texts.h"

#include <commctrl.h>

#include <string>

void TNoticeBar::Create(HWND window) {
    // CCS_NORESIZE: the window places the bar itself, at its designed height,
    // instead of the bar taking its own from the font.
    handle_ = CreateChild(window, STATUSCLASSNAMEW, L"", CCS_NORESIZE | CCS_NOPARENTALIGN, 0);
    SendMessageW(handle_, SB_SIMPLE, TRUE, 0);
    const std::wstring notice = WideText(forms::MakerNotice());
    SendMessageW(handle_, SB_SETTEXTW, SB_SIMPLEID | SBT_NOBORDERS,
                 reinterpret_cast<LPARAM>(notice.c_str()));
}

void TNoticeBar::Place(int clientWidth, int clientHeight, int height, UINT dpi) {
    if (dpi != fontDpi_) {
        const NONCLIENTMETRICSW metrics = NonClientMetricsFor(dpi);
        font_ = TFont(CreateFontIndirectW(&metrics.lfStatusFont));
        fontDpi_ = dpi;
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    }
    SetWindowPos(handle_, nullptr, 0, clientHeight - height, clientWidth, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
