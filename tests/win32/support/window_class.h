// Finding the windows of the test's own thread by their class.
#pragma once

#include <windows.h>

#include <string>

std::wstring ClassOf(HWND window);
// The top-level windows of this thread with the given class, shown or not.
int WindowsOfClass(const wchar_t* className);
