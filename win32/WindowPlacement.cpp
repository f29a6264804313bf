#include "win32/WindowPlacement.h"

#include "win32/Dpi.h"

#include "forms/placement.h"

SIZE OuterSize(HWND window, SIZE client, UINT dpi) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    return OuterSizeFor(client, style, exStyle, GetMenu(window) != nullptr, dpi);
}

void SetClientSize(HWND window, SIZE client, UINT dpi) {
    SIZE outer = OuterSize(window, client, dpi);
    // A menu bar may take more than the one line the calculation assumes:
    // measure and make up the difference, once more at most.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT actual{};
        GetClientRect(window, &actual);
        const LONG missingWidth = client.cx - actual.right;
        const LONG missingHeight = client.cy - actual.bottom;
        if (missingWidth == 0 && missingHeight == 0) {
            return;
        }
        outer.cx += missingWidth;
        outer.cy += missingHeight;
    }
}

void CentreOnScreen(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
        return;
    }
    RECT frame{};
    GetWindowRect(window, &frame);
    const RECT& work = monitor.rcWork;
    const forms::Point at =
        forms::CentredIn({frame.right - frame.left, frame.bottom - frame.top},
                         {work.left, work.top, work.right - work.left, work.bottom - work.top});
    SetWindowPos(window, nullptr, at.left, at.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
