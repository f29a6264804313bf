// Dots per inch of a window, and the designed pixels scaled to them. Uses the
// per-monitor functions of Windows 10 where the system has them, the screen's
// density from Windows 8.1's shell scaling where that is the newest, and the
// system-wide density on Windows 7, so that older systems still start the
// program; the newer functions are looked up at run time, never imported.
#pragma once

#include "forms/geometry.h"

#include <windows.h>

UINT DpiOf(HWND window);

RECT ScaledRect(const forms::Rect& designed, UINT dpi);

// The outer size of a window with these styles whose client area is `client`.
SIZE OuterSizeFor(SIZE client, DWORD style, DWORD exStyle, bool menu, UINT dpi);

// GetSystemMetrics for a screen of this density.
int SystemMetricFor(int index, UINT dpi);

// The system's fonts and sizes for a screen of this density.
NONCLIENTMETRICSW NonClientMetricsFor(UINT dpi);
