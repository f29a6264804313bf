// The program's message loop. The keyboard of its windows works as in a
// dialog: Tab and Shift+Tab move between the controls in their order, Space
// presses a focused button, and the windows get Enter and Escape as the
// commands IDOK and IDCANCEL.
#pragma once

#include <windows.h>

// A window whose keyboard works so; taken out again when it is destroyed.
void AddDialogKeyboard(HWND window);
void RemoveDialogKeyboard(HWND window);

// Translates and dispatches one message, through the dialog keyboard of its window.
void DispatchProgramMessage(MSG& message);

// Runs until WM_QUIT; returns its exit code.
int RunMessageLoop();
