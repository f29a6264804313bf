/*
 * Finds a window's density by asking sources from the newest to the oldest, zero from one sending
 * DpiOf on to the next, and fits sizes, metrics and font settings to a given density. A caller
 * gets the density from DpiOf once and passes it to the other functions, which ask no window for
 * it. Where the system lacks a per-density function, its plain counterpart answers and the density
 * passed in has no effect.
 */
#include "win32/Dpi.h"

#include "win32/SystemLibrary.h"

#include "forms/scaling.h"

namespace {

// The density of the screen the window is on, as Windows 8.1 tells it.
UINT MonitorDpi(HWND window) {
    using GetDpiForMonitorFunction = HRESULT WINAPI(HMONITOR, int, UINT*, UINT*);
    // Windows 8.1's shell scaling library; none before it.
    const auto getDpiForMonitor =
        SystemFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
    if (getDpiForMonitor == nullptr) {
        return 0;
    }
    constexpr int EffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
    UINT x = 0;
    UINT y = 0;
    const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    if (FAILED(getDpiForMonitor(monitor, EffectiveDpi, &x, &y))) {
        return 0;
    }
    return y;
}

UINT SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // Never 0, so callers always have a density to scale by.
    return dpi > 0 ? static_cast<UINT>(dpi) : forms::DesignedDpi;
}

}  // namespace

UINT DpiOf(HWND window) {
    // Looked up on each call, which is rare: at a window's creation.
    const auto getDpiForWindow = UserFunction<UINT WINAPI(HWND)>("GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        if (const UINT dpi = getDpiForWindow(window); dpi != 0) {
            return dpi;
        }
    }
    if (const UINT dpi = MonitorDpi(window); dpi != 0) {
        return dpi;
    }
    return SystemDpi();
}

RECT ScaledRect(const forms::Rect& designed, UINT dpi) {
    const forms::Rect scaled = forms::Scaled(designed, static_cast<int>(dpi));
    // A RECT holds far edges, not sizes: a scaled left of 10 and width of 50 give a right of 60.
    return {scaled.left, scaled.top, scaled.left + scaled.width, scaled.top + scaled.height};
}

SIZE OuterSizeFor(SIZE client, DWORD style, DWORD exStyle, bool menu, UINT dpi) {
    const auto adjustForDpi =
        UserFunction<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, client.cx, client.cy};
    if (adjustForDpi != nullptr) {
        adjustForDpi(&rect, style, menu, exStyle, dpi);
    } else {
        AdjustWindowRectEx(&rect, style, menu, exStyle);
    }
    // The frame grows outwards from the origin, so left and top may be negative: a client 200 wide
    // with 8 on each side runs from -8 to 208, 216 in all.
    return {rect.right - rect.left, rect.bottom - rect.top};
}

int SystemMetricFor(int index, UINT dpi) {
    const auto metricForDpi = UserFunction<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
    return metricForDpi != nullptr ? metricForDpi(index, dpi) : GetSystemMetrics(index);
}

NONCLIENTMETRICSW NonClientMetricsFor(UINT dpi) {
    const auto parametersForDpi =
        UserFunction<BOOL WINAPI(UINT, UINT, void*, UINT, UINT)>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    // Must be set before either call, which checks it to know the structure's layout.
    metrics.cbSize = sizeof metrics;
    // The plain call also steps in when the per-density one is there but fails.
    if (parametersForDpi == nullptr ||
        !parametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    }
    return metrics;
}
