// The system's own per-density functions of Windows 10, which the Wine the
// tests run under has, for checking the program's arithmetic against the
// system's. Loaded at run time: built for Windows 7, as the program is, the
// headers declare none of them.
#pragma once

#include <windows.h>

#include <optional>

// GetDpiForWindow; 0 where the system lacks it.
UINT SystemDpiOf(HWND window);

// The outer size of a window with these styles whose client area is `client`
// at `dpi`: AdjustWindowRectExForDpi, or AdjustWindowRectEx (the system's
// density) where the system lacks it.
SIZE SystemOuterSize(SIZE client, DWORD style, DWORD exStyle, bool menu, UINT dpi);

// The outer size of `window`, with its styles and menu, around `client` at
// `dpi` by AdjustWindowRectExForDpi alone; nothing where the system lacks it
// or cannot say.
std::optional<SIZE> SystemOuterSizeAtDpi(HWND window, SIZE client, UINT dpi);
