/*
 * Plays the system's part in a density change by sending the window the same two messages in
 * order: first the question about its size, then the change with a suggested rectangle.
 */
#include "density_move.h"

#include "real_input.h"
#include "window_class.h"

#include "win32/NewerWindows.h"

SIZE SizeFor(HWND window, UINT dpi) {
    SIZE size{};
    if (!SendMessageW(window, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size))) {
        return {};
    }
    return size;
}

std::optional<RECT> MoveToDensity(HWND window, UINT dpi, POINT at) {
    const SIZE answered = SizeFor(window, dpi);
    if (answered.cx == 0 && answered.cy == 0) {
        return std::nullopt;
    }
    // A size of 300 × 200 at (100, 50) gives the rectangle 100, 50, 400, 250.
    RECT suggested{at.x, at.y, at.x + answered.cx, at.y + answered.cy};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    ProcessPendingMessages();
    return suggested;
}

std::optional<RECT> MoveToDensity(HWND window, UINT dpi) {
    RECT place{};
    GetWindowRect(window, &place);
    return MoveToDensity(window, dpi, {place.left, place.top});
}

std::vector<HWND> ControlsWithDeletedFonts(HWND window) {
    std::vector<HWND> found;
    for (const HWND child : ChildrenOf(window)) {
        const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(child, WM_GETFONT, 0, 0));
        // GetObjectType gives 0 for a deleted handle. A null font means the control uses the
        // system font, so it is not reported.
        if (font != nullptr && GetObjectType(font) != OBJ_FONT) {
            found.push_back(child);
        }
    }
    return found;
}
