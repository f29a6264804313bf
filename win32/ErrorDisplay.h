// The one place where the program shows an error to the user.
#pragma once

#include <windows.h>

#include <string_view>

// A modal box owned by `owner` (which may be null): the application title as
// its caption, the stop icon, one OK button and forms::ErrorText(message)
// (UTF-8). Every other window of the program is disabled until the box
// closes; then the window that was active is active again, with its focus
// where it was. Over a window that stays on top, the box stays on top too.
// Never throws; an error raised while a box is open is not shown again.
void ShowError(HWND owner, std::string_view message) noexcept;
