// A window told that it is now on a screen of another density, as the system
// tells a window that follows the density of its screen.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

// The outer size the window gives for `dpi` when the system asks it
// (WM_GETDPISCALEDSIZE); 0 × 0 when it gives none.
SIZE SizeFor(HWND window, UINT dpi);

// Asks the window for its size at `dpi`, suggests that size with its top left
// corner at `at` (WM_DPICHANGED) and lets it handle all that follows. The
// place suggested; nothing, and the window not told, when it gave no size.
std::optional<RECT> MoveToDensity(HWND window, UINT dpi, POINT at);
// The same with the top left corner where the window stands.
std::optional<RECT> MoveToDensity(HWND window, UINT dpi);

// The controls of `window` that draw with a font that no longer exists.
std::vector<HWND> ControlsWithDeletedFonts(HWND window);
