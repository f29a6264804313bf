// The controls the program's windows are made of.
#pragma once

#include <windows.h>

#include <string>

// A shown child control of `parent`, of the window class `className`, with
// command identifier `id` (-1 for none) at `place`; throws std::runtime_error
// when the system refuses it.
HWND CreateChild(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style,
                 int id, const RECT& place = {});

// Moves and sizes `control` to `place`, leaving its z-order and the focus.
void MoveChild(HWND control, const RECT& place);
