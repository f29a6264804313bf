// A control's standard accessible object with some of its properties given
// otherwise: for a system without the Dynamic Annotation service (Wine's
// answers "not implemented"; Windows has it), or where COM cannot start.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// What is said otherwise for the control itself; unset, the standard object's.
struct TAccessibleOverrides {
    std::optional<std::wstring> name;
    std::optional<std::wstring> description;
    std::optional<long> role;  // ROLE_SYSTEM_...
};

// The answer to WM_GETOBJECT (OBJID_CLIENT, with its wParam) for `control`:
// its standard client object with the overrides. 0 if it cannot be made.
LRESULT AnswerWithAnnotatedAccessible(HWND control, const TAccessibleOverrides& overrides,
                                      WPARAM wParam) noexcept;
