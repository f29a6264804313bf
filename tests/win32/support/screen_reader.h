// What a screen reader reads of the program's windows and what it is told:
// the controls' accessible objects, through the system's accessibility
// interface as a reader asks for them, and the WinEvents the program raises.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// A property of the control's own accessible object (OBJID_CLIENT,
// CHILDID_SELF), or "(none)" where it has none.
std::wstring AccessibleNameOf(HWND control);
std::wstring AccessibleDescriptionOf(HWND control);
// ROLE_SYSTEM_...; 0 where it has none.
long AccessibleRoleOf(HWND control);
// A field's text, as a reader reads it; "(none)" where it has none.
std::wstring AccessibleValueOf(HWND control);
// What the default action is called, e.g. "Press"; "(none)" where it has none.
std::wstring AccessibleDefaultActionOf(HWND control);
// Does the default action, as a reader does when the user says so.
HRESULT DoAccessibleDefaultAction(HWND control);

struct WinEvent {
    DWORD event = 0;
    HWND window = nullptr;
    LONG object = 0;
    LONG child = 0;
};

// Every WinEvent this thread raises while one lives, in order, as a reader
// hooked from outside the process is told of them. They arrive through the
// message queue: read them after the messages are handled.
class WinEventRecorder {
public:
    WinEventRecorder();
    ~WinEventRecorder();
    WinEventRecorder(const WinEventRecorder&) = delete;
    WinEventRecorder& operator=(const WinEventRecorder&) = delete;

    const std::vector<WinEvent>& events() const { return events_; }
    // Those of one kind for `window`.
    std::vector<WinEvent> Of(DWORD event, HWND window) const;

private:
    static void CALLBACK Record(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                                LONG child, DWORD thread, DWORD time);

    HWINEVENTHOOK hook_ = nullptr;
    std::vector<WinEvent> events_;
};

// Calls `seen` with the window of each WinEvent of one kind this thread
// raises while one lives, in context: as the event is raised, before the
// program goes on.
class WinEventWatch {
public:
    WinEventWatch(DWORD event, std::function<void(HWND)> seen);
    ~WinEventWatch();
    WinEventWatch(const WinEventWatch&) = delete;
    WinEventWatch& operator=(const WinEventWatch&) = delete;

private:
    static void CALLBACK Call(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child,
                              DWORD thread, DWORD time);

    HWINEVENTHOOK hook_ = nullptr;
    std::function<void(HWND)> seen_;
};
