/*
 * Creates and places child windows from a rectangle's edges, which become the position and size
 * the system calls take.
 */
#include "win32/ChildControl.h"

#include <stdexcept>

HWND CreateChild(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style,
                 int id, const RECT& place) {
    const HWND child = CreateWindowExW(
        0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top,
        place.right - place.left, place.bottom - place.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (child == nullptr) {
        throw std::runtime_error("a control of the window cannot be created");
    }
    return child;
}

void MoveChild(HWND control, const RECT& place) {
    // Edges of 10, 20, 110 and 45 give 100 by 25 at (10, 20); the null window is ignored because
    // of SWP_NOZORDER.
    SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}
