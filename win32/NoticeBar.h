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

    void Create(HWND window);
    HWND Handle() const { return handle_; }

    // Along the bottom of a client area `clientWidth` × `clientHeight`,
    // `height` high, in the status-bar font for `dpi`.
    void Place(int clientWidth, int clientHeight, int height, UINT dpi);

private:
    HWND handle_ = nullptr;
    TFont font_;
    UINT fontDpi_ = 0;
};
