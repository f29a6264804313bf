#include "screen_density.h"

#include "designed_size.h"
#include "real_input.h"
#include "window_class.h"

#include "win32/WideText.h"

#include <optional>

namespace {

// The messages of a change of density (Windows 8.1 and 10), which headers for
// an older Windows leave out.
constexpr UINT DpiChanged = 0x02E0;        // WM_DPICHANGED
constexpr UINT GetDpiScaledSize = 0x02E4;  // WM_GETDPISCALEDSIZE

std::string Size(LONG width, LONG height) {
    return std::to_string(width) + 'x' + std::to_string(height);
}

std::string Place(const RECT& r) {
    return std::to_string(r.left) + ',' + std::to_string(r.top) + ' ' +
           Size(r.right - r.left, r.bottom - r.top);
}

// The outer size of a window of this style around `client` at `dpi`, as the
// system frames it (Windows 10's AdjustWindowRectExForDpi); nothing where the
// system cannot say.
std::optional<SIZE> FramedSize(HWND window, SIZE client, UINT dpi) {
    using Adjust = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = reinterpret_cast<Adjust*>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (adjust == nullptr) {
        return std::nullopt;
    }
    RECT rect{0, 0, client.cx, client.cy};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    if (!adjust(&rect, style, GetMenu(window) != nullptr, exStyle, dpi)) {
        return std::nullopt;
    }
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

// A control of the window that draws with a font that no longer exists.
std::string DeletedFontIn(HWND window) {
    struct Search {
        std::string found;
    } search;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM parameter) -> BOOL {
            const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(child, WM_GETFONT, 0, 0));
            if (font != nullptr && GetObjectType(font) != OBJ_FONT) {
                auto& s = *reinterpret_cast<Search*>(parameter);
                s.found = Utf8Text(ClassOf(child)) + " \"" + Utf8Text(WindowText(child)) + '"';
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

SIZE SizeFor(HWND window, UINT dpi) {
    SIZE size{};
    if (!SendMessageW(window, GetDpiScaledSize, dpi, reinterpret_cast<LPARAM>(&size))) {
        return {};
    }
    return size;
}

std::string MoveToDensity(HWND window, const std::string& name, SIZE designed, POINT at, UINT dpi) {
    const std::string density = std::to_string(dpi) + " dpi";
    const SIZE answered = SizeFor(window, dpi);
    if (answered.cx == 0 && answered.cy == 0) {
        return name + " gave no size for " + density;
    }
    RECT suggested{at.x, at.y, at.x + answered.cx, at.y + answered.cy};
    SendMessageW(window, DpiChanged, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    ProcessPendingMessages();

    const SIZE due{AtDpi(designed.cx, dpi), AtDpi(designed.cy, dpi)};
    RECT client{};
    GetClientRect(window, &client);
    if (client.right != due.cx || client.bottom != due.cy) {
        return name + " has a client area of " + Size(client.right, client.bottom) + " at " +
               density + ", not " + Size(due.cx, due.cy);
    }
    // The system puts the window where it suggested, at the size the window
    // gave: the designed client area in a frame of the new density. (Wine draws
    // every frame at the system's density, so there the outer size itself is
    // no measure.)
    if (const std::optional<SIZE> framed = FramedSize(window, due, dpi);
        framed && (framed->cx != answered.cx || framed->cy != answered.cy)) {
        return name + " gave " + Size(answered.cx, answered.cy) + " for " + density +
               ", where its designed client area framed at that density is " +
               Size(framed->cx, framed->cy);
    }
    RECT frame{};
    GetWindowRect(window, &frame);
    if (frame.left != suggested.left || frame.top != suggested.top) {
        return name + " stands at " + Place(frame) + ", not where the system put it (" +
               Place(suggested) + ")";
    }
    if (const std::string control = DeletedFontIn(window); !control.empty()) {
        return control + " of " + name + " draws with a deleted font";
    }
    return {};
}

UINT SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}
