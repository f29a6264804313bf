/*
 * Computes window sizes and densities by asking user32 functions that are looked up by name at run
 * time. Both size functions go through one helper that reports a missing or failing function as an
 * empty optional; one then falls back to AdjustWindowRectEx, the other passes the empty result on.
 */
#include "system_dpi.h"

#include "win32/SystemLibrary.h"

namespace {

std::optional<SIZE> AdjustedForDpi(SIZE client, DWORD style, DWORD exStyle, bool menu, UINT dpi) {
    const auto adjustForDpi =
        UserFunction<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, client.cx, client.cy};
    if (adjustForDpi == nullptr || !adjustForDpi(&rect, style, menu, exStyle, dpi)) {
        return std::nullopt;
    }
    // The client area started at 0,0, so left and top are now negative or zero: -8, -31, 208, 108
    // around a client of 200 by 100 gives 216 by 139.
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

UINT SystemDpiOf(HWND window) {
    const auto getDpiForWindow = UserFunction<UINT WINAPI(HWND)>("GetDpiForWindow");
    return getDpiForWindow != nullptr ? getDpiForWindow(window) : 0;
}

SIZE SystemOuterSize(SIZE client, DWORD style, DWORD exStyle, bool menu, UINT dpi) {
    if (const std::optional<SIZE> adjusted = AdjustedForDpi(client, style, exStyle, menu, dpi)) {
        return *adjusted;
    }
    RECT rect{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&rect, style, menu, exStyle);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

std::optional<SIZE> SystemOuterSizeAtDpi(HWND window, SIZE client, UINT dpi) {
    return AdjustedForDpi(client, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                          static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)),
                          GetMenu(window) != nullptr, dpi);
}
