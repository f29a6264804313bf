// Calls, as imports, the functions of newer Windows that the program loads at
// run time, and one of Windows Vista that Windows 7 has: the Windows 7 check
// must find the newer ones and pass the other. Built as MinGW-w64 builds by
// default, for Windows 10, which is how such an import slips in.
#include <windows.h>

#include <shellscalingapi.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const HWND window = GetDesktopWindow();
    UINT dpi = GetDpiForWindow(window);
    RECT rect{0, 0, 100, 100};
    AdjustWindowRectExForDpi(&rect, WS_OVERLAPPEDWINDOW, FALSE, 0, dpi);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    UINT dpiY = 0;
    GetDpiForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), MDT_EFFECTIVE_DPI, &dpi,
                     &dpiY);
    const int icon = GetSystemMetricsForDpi(SM_CXICON, dpi);
    // Windows Vista's, which Windows 7 has.
    const ULONGLONG now = GetTickCount64();
    return static_cast<int>(rect.right + metrics.iBorderWidth + dpiY + icon) + (now == 0 ? 1 : 0);
}
