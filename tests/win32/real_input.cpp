/*
 * Drives the program with system-level mouse and keyboard input and handles the messages that
 * follow before returning. The helpers build INPUT records and pass them to Send, which injects
 * each batch in one SendInput call and then runs ProcessPendingMessages. Window or focus changes
 * handled in that pass have therefore happened when a helper returns. Injected input goes to
 * whatever has the focus or lies under the pointer, so the target must be in front first.
 */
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
    // MWMO_INPUTAVAILABLE makes input already waiting in the queue end the wait too. After 1000 ms
    // without input it goes on without an error.
    MsgWaitForMultipleObjectsEx(0, nullptr, 1000, QS_INPUT, MWMO_INPUTAVAILABLE);
    ProcessPendingMessages();
}

// A move to the point, a press and a release there; at `time` as the
// system's clock tells it, or now for 0.
std::vector<INPUT> MouseClick(POINT point, DWORD time) {
    // Absolute positions run from 0 to 65535 across the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    std::vector<INPUT> events(3);
    for (INPUT& event : events) {
        event.type = INPUT_MOUSE;
        // MulDiv rounds to the nearest, so the 1 keeps a conversion back that truncates from
        // landing a pixel short. With width 1920, x = 1 gives 34, which is 0.996 pixels; 35 is
        // 1.03 and stays on pixel 1.
        event.mi.dx = MulDiv(point.x, 65536, width) + 1;
        event.mi.dy = MulDiv(point.y, 65536, height) + 1;
        event.mi.time = time;
    }
    events[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    events[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    events[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return events;
}

INPUT Key(WORD key, bool up, bool extended) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

}  // namespace

void ProcessPendingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // A quit message is dropped, so the loop goes on to drain the queue.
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

// Modifiers go down in the given order and come up in reverse around the key: Ctrl, Shift, key
// down, key up, Shift, Ctrl. The extended flag applies to the key alone.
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

// Each UTF-16 unit is sent and handled before the next, so a character outside the basic plane
// arrives as two halves.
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
    ClientToScreen(window, &point);
    // The window itself must be topmost at the point; even one of its own children there counts as
    // something else.
    if (WindowFromPoint(point) != window) {
        throw std::runtime_error("something else is under the mouse");
    }
    ClickOnScreen(point);
}

void ClickOnScreen(POINT point) {
    Send(MouseClick(point, 0));
}

void SingleClickOnScreen(POINT point) {
    static POINT last{-1000, -1000};
    static DWORD lastTime = 0;
    DWORD time = GetTickCount();
    const bool samePlace = std::abs(point.x - last.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                           std::abs(point.y - last.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
    if (samePlace && time - lastTime <= GetDoubleClickTime()) {
        // Moves the time stamp just past the double-click limit. With a limit of 500 ms, a click
        // at 10200 after one at 10000 is stamped 10501.
        time = lastTime + GetDoubleClickTime() + 1;
    }
    last = point;
    lastTime = time;
    Send(MouseClick(point, time));
}

POINT Middle(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so half of right and bottom is its centre, in the client
    // coordinates that Click takes.
    return {client.right / 2, client.bottom / 2};
}
