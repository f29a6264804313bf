#include "system_dpi.h"

namespace {

template <class Function> Function* UserFunction(const char* name) {
    // Through void(*)(), the one function type any other may be cast from.
    return reinterpret_cast<Function*>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

UINT SystemDpiOf(HWND window) {
    const auto getDpiForWindow = UserFunction<UINT WINAPI(HWND)>("GetDpiForWindow");
    return getDpiForWindow != nullptr ? getDpiForWindow(window) : 0;
}

SIZE SystemOuterSize(SIZE client, DWORD style, DWORD exStyle, bool menu, UINT dpi) {
    const auto adjustForDpi =
        UserFunction<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, client.cx, client.cy};
    if (adjustForDpi != nullptr) {
        adjustForDpi(&rect, style, menu, exStyle, dpi);
    } else {
        AdjustWindowRectEx(&rect, style, menu, exStyle);
    }
    return {rect.right - rect.left, rect.bottom - rect.top};
}
