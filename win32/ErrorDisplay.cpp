/*
 * Shows one error box at a time, holding the thread's other windows disabled while it is open. The
 * list of windows is gathered before any is disabled and the same list is enabled afterwards, so a
 * window that was already disabled stays that way. An error that arrives while the flag is set is
 * dropped.
 */
#include "win32/ErrorDisplay.h"

#include "win32/WideText.h"

#include "forms/error_text.h"
#include "forms/texts.h"

#include <string>
#include <vector>

namespace {

bool boxOpen = false;

// The other shown, enabled top-level windows of the program's thread.
std::vector<HWND> WindowsToDisable(HWND owner) {
    struct Search {
        HWND owner;
        std::vector<HWND> found;
    } search{owner, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(parameter);
            // The owner is left out because MessageBoxW disables and enables it itself.
            if (window != s.owner && IsWindowVisible(window) && IsWindowEnabled(window)) {
                s.found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

void ShowError(HWND owner, std::string_view message) noexcept {
    // MessageBoxW runs its own message loop, so a window procedure can call in here again before
    // the first call returns.
    if (boxOpen) {
        return;
    }
    boxOpen = true;
    try {
        const std::wstring text = WideText(forms::ErrorText(message));
        const std::wstring caption = WideText(forms::ApplicationTitle);
        const HWND active = GetActiveWindow();
        const std::vector<HWND> disabled = WindowsToDisable(owner);
        for (const HWND window : disabled) {
            EnableWindow(window, FALSE);
        }
        UINT style = MB_OK | MB_ICONERROR | MB_APPLMODAL;
        if (owner != nullptr && (GetWindowLongPtrW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) {
            style |= MB_TOPMOST;
        }
        MessageBoxW(owner, text.c_str(), caption.c_str(), style);
        for (const HWND window : disabled) {
            EnableWindow(window, TRUE);
        }
        // The window's own activation handler puts its focus back.
        if (active != nullptr && IsWindowVisible(active)) {
            SetActiveWindow(active);
        }
    } catch (...) {
        // Out of memory for the texts: nothing more can be shown.
    }
    // Reached after an exception too; left set, the flag would silence every later error.
    boxOpen = false;
}
