// A window told that it is now on a screen of another density, as the system
// tells a window that follows the density of its screen, and held to what
// the system and the design then expect of it.
#pragma once

#include <windows.h>

#include <string>

// Asks the window for its size at `dpi` (WM_GETDPISCALEDSIZE), suggests that
// size with its top left corner at `at` (WM_DPICHANGED), lets it handle all
// that follows, then checks: the client area is `designed` at `dpi` by the
// tests' own arithmetic, the size it gave is that client area in a frame of
// that density, it stands at `at`, and no control draws with a deleted font.
// What went wrong, naming the window `name`; empty when nothing did.
std::string MoveToDensity(HWND window, const std::string& name, SIZE designed, POINT at, UINT dpi);

// The outer size the window gives for `dpi` when the system asks it
// (WM_GETDPISCALEDSIZE); 0 × 0 when it gives none.
SIZE SizeFor(HWND window, UINT dpi);

// The density of the screen the windows open on.
UINT SystemDpi();
