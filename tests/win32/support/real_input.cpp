#include "real_input.h"

#include "window_class.h"

#include "win32/MessageLoop.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

// Sends the events, then waits for them to reach this thread's queue and
// handles everything that follows from them.
void Send(std::vector<INPUT> events) {
    const UINT sent = SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
    if (sent != events.size()) {
        throw std::runtime_error("the input was blocked");
    }
    // Input that never reaches this thread would pass any check that nothing changed.
    if (MsgWaitForMultipleObjectsEx(0, nullptr, 1000, QS_INPUT, MWMO_INPUTAVAILABLE) !=
        WAIT_OBJECT_0) {
        throw std::runtime_error("the input did not reach this thread's windows within a second");
    }
    ProcessPendingMessages();
}

// Mouse events at `point` of the screen, one for each of `flags`, at the
// times given as the system's clock tells them (0, or none given: now).
std::vector<INPUT> MouseEvents(POINT point, const std::vector<DWORD>& flags,
                               const std::vector<DWORD>& times = {}) {
    // Absolute positions run from 0 to 65535 across the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    std::vector<INPUT> events(flags.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        INPUT& event = events[i];
        event.type = INPUT_MOUSE;
        event.mi.dx = MulDiv(point.x, 65536, width) + 1;
        event.mi.dy = MulDiv(point.y, 65536, height) + 1;
        event.mi.dwFlags = flags[i] | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        event.mi.time = i < times.size() ? times[i] : 0;
    }
    return events;
}

const std::vector<DWORD> clickFlags{0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};

INPUT Key(WORD key, bool up, bool extended) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

// Mouse events at `point` of `window`'s client area, which must be what is
// under the mouse there.
void SendMouse(HWND window, POINT point, const std::vector<DWORD>& flags,
               const std::vector<DWORD>& times = {}) {
    ClientToScreen(window, &point);
    if (WindowFromPoint(point) != window) {
        throw std::runtime_error("something else is under the mouse");
    }
    Send(MouseEvents(point, flags, times));
}

}  // namespace

void ProcessPendingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            continue;
        }
        // Called from inside a message box's loop, this stands in for it.
        const HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (root != nullptr && ClassOf(root) == L"#32770" && IsDialogMessageW(root, &message)) {
            continue;
        }
        DispatchProgramMessage(message);
    }
}

void PressKey(WORD key, std::initializer_list<WORD> modifiers, bool extended) {
    std::vector<INPUT> events;
    for (const WORD modifier : modifiers) {
        events.push_back(Key(modifier, false, false));
    }
    events.push_back(Key(key, false, extended));
    events.push_back(Key(key, true, extended));
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier) {
        events.push_back(Key(*modifier, true, false));
    }
    Send(std::move(events));
}

void PressKeys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> events;
    for (const WORD key : keys) {
        events.push_back(Key(key, false, false));
        events.push_back(Key(key, true, false));
    }
    Send(std::move(events));
}

void TypeText(std::wstring_view text) {
    for (const wchar_t character : text) {
        std::vector<INPUT> events(2);
        for (INPUT& event : events) {
            event.type = INPUT_KEYBOARD;
            event.ki.wScan = character;
            event.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        events[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        Send(std::move(events));
    }
}

void Click(HWND window, POINT point) {
    SendMouse(window, point, clickFlags);
}

void DoubleClick(HWND window, POINT point) {
    const DWORD step = GetDoubleClickTime() / 10;
    const DWORD start = GetTickCount();
    SendMouse(
        window, point,
        {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
        {start, start, start + step, start + 2 * step, start + 3 * step});
}

void MoveMouse(HWND window, POINT point) {
    POINT onScreen = point;
    ClientToScreen(window, &onScreen);
    POINT cursor{};
    if (GetCursorPos(&cursor) && cursor.x == onScreen.x && cursor.y == onScreen.y) {
        // Already there: a move that changes nothing delivers nothing to wait for.
        ProcessPendingMessages();
        return;
    }
    SendMouse(window, point, {0});
}

void ClickOnScreen(POINT point) {
    Send(MouseEvents(point, clickFlags));
}

void SingleClickOnScreen(POINT point) {
    static POINT last{-1000, -1000};
    static DWORD lastTime = 0;
    DWORD time = GetTickCount();
    const bool samePlace = std::abs(point.x - last.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                           std::abs(point.y - last.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
    if (samePlace && time - lastTime <= GetDoubleClickTime()) {
        time = lastTime + GetDoubleClickTime() + 1;
    }
    last = point;
    lastTime = time;
    Send(MouseEvents(point, clickFlags, {time, time, time}));
}

POINT Middle(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right / 2, client.bottom / 2};
}
