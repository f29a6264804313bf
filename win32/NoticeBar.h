// The status bar of both windows: one simple panel with the maker's notice, no
// size grip, in the system's status-bar font.
#pragma once

#include "win32/GdiObject.h"

#include <windows.h>

class TNoticeBar {
public:
    TNoticeBar() = default;
    TNoticeBar(const TNoticeBar&) = delete;
    TNoticeBar& operator=(const TNoticeBar&) = delete;

    // Along the bottom of `window`'s client area of size `client`, `height`
    // high, in `font`, which the caller keeps while the bar uses it.
    void Create(HWND window, SIZE client, int height, HFONT font);
    HWND Handle() const { return handle_; }

    // The system's status-bar font for a screen of `dpi`; throws if it cannot be made.
    static TFont FontFor(UINT dpi);

    // Moved and given its font as Create does, for another screen density.
    void Place(SIZE client, int height, HFONT font);

private:
    HWND handle_ = nullptr;
};
