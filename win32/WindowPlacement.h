// The size and place of the program's fixed-size windows.
#pragma once

#include <windows.h>

// Sizes `window` so that its client area is exactly `client`, whatever height
// its menu bar takes.
void SetClientSize(HWND window, SIZE client, UINT dpi);

// The outer size that gives `window` the client area `client` at `dpi`.
SIZE OuterSize(HWND window, SIZE client, UINT dpi);

// Moves `window` to the middle of the work area (the screen less its task
// bars) of the screen it is on.
void CentreOnScreen(HWND window);

// SetClientSize and CentreOnScreen in one move of the window.
void SizeAndCentre(HWND window, SIZE client, UINT dpi);
