// Sees each command (WM_COMMAND) that a window has handled, as it returns:
// which control sent it and its notification code.
#pragma once

#include <windows.h>

#include <functional>

class CommandWatch {
public:
    // `handled` runs after the window's procedure, with the control and code.
    CommandWatch(HWND window, std::function<void(HWND control, int code)> handled);
    ~CommandWatch();
    CommandWatch(const CommandWatch&) = delete;
    CommandWatch& operator=(const CommandWatch&) = delete;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);

    HWND window_;
    std::function<void(HWND, int)> handled_;
    HHOOK hook_ = nullptr;
};
