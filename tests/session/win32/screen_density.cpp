/*
 * Moves a window to a given density once, then compares what the system reports with the designed
 * size, the suggested place and the fonts of its controls. The checks run in a fixed order and the
 * first mismatch is returned as text, so a later one stays hidden behind it. A separate query
 * reads the screen's own density.
 */
#include "screen_density.h"

#include "density_move.h"
#include "designed_size.h"
#include "system_dpi.h"
#include "window_class.h"

#include "win32/WideText.h"

#include <optional>
#include <vector>

namespace {

std::string Size(LONG width, LONG height) {
    return std::to_string(width) + 'x' + std::to_string(height);
}

// Corner first, then size: a rectangle from 10,20 to 110,70 reads "10,20 100x50".
std::string Place(const RECT& r) {
    return std::to_string(r.left) + ',' + std::to_string(r.top) + ' ' +
           Size(r.right - r.left, r.bottom - r.top);
}

}  // namespace

std::string DensityMoveFault(HWND window, const std::string& name, SIZE designed, POINT at,
                             UINT dpi) {
    const std::string density = std::to_string(dpi) + " dpi";
    const std::optional<RECT> suggested = MoveToDensity(window, dpi, at);
    if (!suggested) {
        return name + " gave no size for " + density;
    }
    // This is the outer size, frame included, so it is compared with the framed size below and not
    // with the client area.
    const SIZE answered{suggested->right - suggested->left, suggested->bottom - suggested->top};

    const SIZE due{AtDpi(designed.cx, dpi), AtDpi(designed.cy, dpi)};
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    if (client.right != due.cx || client.bottom != due.cy) {
        return name + " has a client area of " + Size(client.right, client.bottom) + " at " +
               density + ", not " + Size(due.cx, due.cy);
    }
    // The system puts the window where it suggested, at the size the window
    // gave: the designed client area in a frame of the new density. (Wine draws
    // every frame at the system's density, so there the outer size itself is
    // no measure.)
    if (const std::optional<SIZE> framed = SystemOuterSizeAtDpi(window, due, dpi);
        framed && (framed->cx != answered.cx || framed->cy != answered.cy)) {
        return name + " gave " + Size(answered.cx, answered.cy) + " for " + density +
               ", where its designed client area framed at that density is " +
               Size(framed->cx, framed->cy);
    }
    RECT frame{};
    GetWindowRect(window, &frame);
    // Only the corner decides here, though the message prints both sizes too.
    if (frame.left != suggested->left || frame.top != suggested->top) {
        return name + " stands at " + Place(frame) + ", not where the system put it (" +
               Place(*suggested) + ")";
    }
    // Where several controls are affected, only the first is named.
    if (const std::vector<HWND> deleted = ControlsWithDeletedFonts(window); !deleted.empty()) {
        const HWND control = deleted.front();
        return Utf8Text(ClassOf(control)) + " \"" + Utf8Text(WindowText(control)) + "\" of " +
               name + " draws with a deleted font";
    }
    return {};
}

UINT SystemDpi() {
    // A null window means the whole screen; the context must be given back with ReleaseDC once the
    // value is read.
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}
