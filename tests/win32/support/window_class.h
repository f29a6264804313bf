// The windows of the test's own thread: found by their class, below a
// window, and the tool tip showing.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

std::wstring ClassOf(HWND window);
// Every window below `window`: its children, theirs, and so on.
std::vector<HWND> ChildrenOf(HWND window);

// The top-level windows of this thread with the given class, shown or not.
int WindowsOfClass(const wchar_t* className);

// The tool tip of this thread owned by `owner` that shows now; null if none
// does. A tool tip window may be made only once the mouse first comes.
HWND ShownToolTip(HWND owner);
