/*
 * Offers each message of the thread to the registered windows' dialog handling, and translates and
 * dispatches it in the ordinary way if none of them takes it. Adding, removing and dispatching
 * share one list, in which a window stands at most once.
 */
#include "win32/MessageLoop.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<HWND>& DialogKeyboards() {
    static std::vector<HWND> windows;
    return windows;
}

}  // namespace

void AddDialogKeyboard(HWND window) {
    std::vector<HWND>& windows = DialogKeyboards();
    if (std::find(windows.begin(), windows.end(), window) == windows.end()) {
        windows.push_back(window);
    }
}

void RemoveDialogKeyboard(HWND window) {
    std::vector<HWND>& windows = DialogKeyboards();
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

void DispatchProgramMessage(MSG& message) {
    for (const HWND window : DialogKeyboards()) {
        if ((message.hwnd == window || IsChild(window, message.hwnd)) &&
            IsDialogMessageW(window, &message)) {
            // IsDialogMessageW has already dispatched what it takes; going on would deliver the
            // message twice.
            return;
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int RunMessageLoop() {
    MSG message{};
    // GetMessageW returns 0 for WM_QUIT and -1 for an error; either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchProgramMessage(message);
    }
    return static_cast<int>(message.wParam);
}
