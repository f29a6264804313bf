// A control's standard accessible object under another name: for systems
// without Dynamic Annotation.
#pragma once

#include <windows.h>

#include <string>

// The answer to WM_GETOBJECT (OBJID_CLIENT, with its wParam) for `control`:
// its standard client object, named `name`. 0 if it cannot be made.
LRESULT AnswerWithNamedAccessible(HWND control, const std::wstring& name, WPARAM wParam) noexcept;
