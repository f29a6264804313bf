// A window moved to a screen of another density, as the system moves a window
// that follows the density of its screen, and held to what the system and the
// design then expect of it.
#pragma once

#include <windows.h>

#include <string>

// Moves the window to `dpi` with its top left corner at `at`
// (density_move.h), then checks: the client area is `designed` at `dpi` by the
// tests' own arithmetic, the size it gave is that client area in a frame of
// that density, it stands at `at`, and no control draws with a deleted font.
// What went wrong, naming the window `name`; empty when nothing did.
std::string DensityMoveFault(HWND window, const std::string& name, SIZE designed, POINT at,
                             UINT dpi);

// The density of the screen the windows open on.
UINT SystemDpi();
