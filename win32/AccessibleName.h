// What a screen reader says for a control.
#pragma once

#include <windows.h>

#include <string_view>

// Gives `control` the accessible name `name` (UTF-8) through Dynamic
// Annotation, which Narrator and NVDA read. Where the system has no
// annotation service (Wine's answers "not implemented"), the control answers
// the readers' WM_GETOBJECT itself, with the standard accessible object of its
// kind under that name. COM must be initialised on the calling thread.
void SetAccessibleName(HWND control, std::string_view name);
