// What a screen reader says for a control, beyond what the system's own
// accessible object of its kind says.
#pragma once

#include <windows.h>

#include <string_view>

// Each is kept by the control until a screen reader first asks it for
// anything (WM_GETOBJECT), and then given through Dynamic Annotation, which
// Narrator and NVDA read; a reader started after the program asks as one
// started before. Where the system has no annotation service (Wine's answers
// "not implemented"), the control answers the readers' WM_GETOBJECT itself,
// with the standard accessible object of its kind saying what was given. The
// windows' thread starts COM for it when a reader first asks. Texts are UTF-8.
void SetAccessibleName(HWND control, std::string_view name);
void SetAccessibleDescription(HWND control, std::string_view description);
void SetAccessibleRole(HWND control, long role);  // ROLE_SYSTEM_...

// Makes the control a polite live region (UI Automation's LiveSetting), whose
// name a screen reader reads out when told EVENT_OBJECT_LIVEREGIONCHANGED.
// Without the annotation service nothing is needed: readers of the older
// interface (NVDA through it) take the event as it comes.
void MakePoliteLiveRegion(HWND control);
