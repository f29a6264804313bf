#include "win32/WindowPlacement.h"

#include "win32/Dpi.h"

#include "forms/placement.h"

SIZE OuterSize(HWND window, SIZE client, UINT dpi) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    return OuterSizeFor(client, style, exStyle, GetMenu(window) != nullptr, dpi);
}

namespace {

// A menu bar may take more than the one line the calculation of `outer`
// assumed: measures and makes up the difference, once more at most.
void CorrectClientSize(HWND window, SIZE client, SIZE outer) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        RECT actual{};
        GetClientRect(window, &actual);
        const LONG missingWidth = client.cx - actual.right;
        const LONG missingHeight = client.cy - actual.bottom;
        if (missingWidth == 0 && missingHeight == 0) {
            return;
        }
        outer.cx += missingWidth;
        outer.cy += missingHeight;
        SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// The top-left corner that centres a frame of size `frame` on the work area
// (the screen less its task bars) of the screen `window` is on; where it is
// now if that screen is not known.
POINT CentredPosition(HWND window, SIZE frame) {
    RECT now{};
    GetWindowRect(window, &now);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
        return {now.left, now.top};
    }
    const RECT& work = monitor.rcWork;
    const forms::Point at =
        forms::CentredIn({frame.cx, frame.cy},
                         {work.left, work.top, work.right - work.left, work.bottom - work.top});
    return {at.left, at.top};
}

}  // namespace

void SetClientSize(HWND window, SIZE client, UINT dpi) {
    const SIZE outer = OuterSize(window, client, dpi);
    SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CorrectClientSize(window, client, outer);
}

void CentreOnScreen(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    const POINT at = CentredPosition(window, {frame.right - frame.left, frame.bottom - frame.top});
    SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SizeAndCentre(HWND window, SIZE client, UINT dpi) {
    const SIZE outer = OuterSize(window, client, dpi);
    const POINT at = CentredPosition(window, outer);
    SetWindowPos(window, nullptr, at.x, at.y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    CorrectClientSize(window, client, outer);
}
