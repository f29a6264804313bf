// Drives the windows as a user does: keys and clicks through SendInput, then
// the program's own message loop until the input has been handled. Input that
// cannot be delivered, or does not reach this thread within a second, throws
// std::runtime_error.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>

// Handles every message waiting, as the program's loop would; a message box's
// messages as the box's own loop would, with its keyboard.
void ProcessPendingMessages();

// A key pressed and released, with the modifiers held around it (VK_SHIFT,
// VK_CONTROL, VK_MENU). `extended` for the keypad's Enter.
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {}, bool extended = false);

// Keys pressed and released one after another, sent together: for a key that
// starts a loop of its own (F10 opens the menu) followed by the keys that loop reads.
void PressKeys(std::initializer_list<WORD> keys);

// Each character typed, whatever the keyboard layout.
void TypeText(std::wstring_view text);

// A left click at `point` of `window`'s client area. The point must be on the
// window, not covered by another.
void Click(HWND window, POINT point);

// Two left clicks there, the second a double click however slowly the events
// are handled: they are stamped (MOUSEINPUT.time) a tenth of the double-click
// time apart.
void DoubleClick(HWND window, POINT point);

// The mouse moved onto `point` of `window`'s client area, without a click.
void MoveMouse(HWND window, POINT point);

// A left click at a point of the screen, on whatever is there.
void ClickOnScreen(POINT point);

// The same, never taken for the second click of a double click: after a
// click at the same place within the double-click time it is sent as if it
// came once that time was over, as a test's clicks that are each one click
// must be however fast the test runs.
void SingleClickOnScreen(POINT point);

// The middle of `window`'s client area.
POINT Middle(HWND window);
