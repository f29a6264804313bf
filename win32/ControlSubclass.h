// For Wine's cost, not Windows': Wine's SetWindowSubclass asks its server at
// every message; on Windows the common controls' own would do.
// Procedures put in front of a control's own window procedure, as the common
// controls' SetWindowSubclass puts them, with the same signatures, but kept in
// this thread's memory: the common controls' version finds a control's chain
// in a window property at every message, and under Wine every such look-up is
// a call to the server, a dozen for each text a command writes into a field.
//
// A control's messages all come to the thread that made it, so each thread
// keeps the chains of its own controls.
#pragma once

#include <windows.h>

#include <commctrl.h>

// Adds `procedure` with `id` in front of the control's procedures, or gives
// it `data` if it is there already. False if the control cannot be reached.
bool SetControlSubclass(HWND control, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data);

// The data of `procedure` with `id` on the control; false if it is not there.
bool GetControlSubclass(HWND control, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR* data);

// Takes `procedure` with `id` out of the chain; safe from inside it.
void RemoveControlSubclass(HWND control, SUBCLASSPROC procedure, UINT_PTR id);

// From inside a procedure of the chain: the message passed on to the next one,
// and at the end to the control's own procedure.
LRESULT DefControlSubclassProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
