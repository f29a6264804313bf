/*
 * Reports a window's control notifications through a hook on this thread that runs after a sent
 * message has been handled. The static pointer leads the hook to the current watch, and posted
 * commands do not pass through it.
 */
#include "command_watch.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

CommandWatch* watching = nullptr;

}  // namespace

CommandWatch::CommandWatch(HWND window, std::function<void(HWND, int)> handled)
    : window_(window), handled_(std::move(handled)) {
    EXPECT_EQ(watching, nullptr) << "one watch at a time";
    watching = this;
    // Sent messages, seen once the window has answered them.
    hook_ =
        SetWindowsHookExW(WH_CALLWNDPROCRET, &CommandWatch::Hook, nullptr, GetCurrentThreadId());
    EXPECT_NE(hook_, nullptr);
}

CommandWatch::~CommandWatch() {
    UnhookWindowsHookEx(hook_);
    watching = nullptr;
}

LRESULT CALLBACK CommandWatch::Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && watching != nullptr) {
        const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        // Menu and accelerator commands have a zero lParam; only those from a control carry its
        // handle there.
        if (sent.hwnd == watching->window_ && sent.message == WM_COMMAND && sent.lParam != 0) {
            watching->handled_(reinterpret_cast<HWND>(sent.lParam), HIWORD(sent.wParam));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
