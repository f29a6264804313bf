/*
 * Asks a control for its accessible object and copies one property out of it, and records or
 * forwards the WinEvents of the calling thread. The text readers share one template that is given
 * the getter to call; role and default action go through the same get, ask and release by hand.
 * Each hook class keeps its live instance in a file-level pointer, set by the constructor and
 * cleared by the destructor, and its static callback reaches the object through that. The
 * recorder's list fills only as the thread handles messages; the watch calls back at once.
 */
#include "screen_reader.h"

#include <oleacc.h>

#include <gtest/gtest.h>

namespace {

const std::wstring None = L"(none)";

// The accessible object a reader gets for the control, or null.
IAccessible* AccessibleOf(HWND control) {
    IAccessible* accessible = nullptr;
    // Success hands over a reference, so each caller releases the object when done.
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible)))) {
        return nullptr;
    }
    return accessible;
}

// CHILDID_SELF in a VT_I4 means the control itself, not an element inside it.
VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

template <class Getter> std::wstring WindowText(HWND control, Getter get) {
    IAccessible* const accessible = AccessibleOf(control);
    if (accessible == nullptr) {
        return None;
    }
    BSTR text = nullptr;
    const HRESULT result = (accessible->*get)(Self(), &text);
    // A getter may answer S_FALSE with no text, so both the result and the pointer are checked.
    // The text is copied here, before the BSTR is freed; an empty but non-null text reads as
    // empty, not as (none).
    std::wstring read = result == S_OK && text != nullptr ? text : None;
    SysFreeString(text);
    accessible->Release();
    return read;
}

// SetWinEventHook gives its callback no pointer of the caller's, so the callbacks find their
// object here, which is why one of each class may live at a time.
WinEventRecorder* recording = nullptr;
WinEventWatch* watching = nullptr;

}  // namespace

std::wstring AccessibleNameOf(HWND control) {
    return WindowText(control, &IAccessible::get_accName);
}

std::wstring AccessibleDescriptionOf(HWND control) {
    return WindowText(control, &IAccessible::get_accDescription);
}

std::wstring AccessibleValueOf(HWND control) {
    return WindowText(control, &IAccessible::get_accValue);
}

std::wstring AccessibleDefaultActionOf(HWND control) {
    return WindowText(control, &IAccessible::get_accDefaultAction);
}

HRESULT DoAccessibleDefaultAction(HWND control) {
    IAccessible* const accessible = AccessibleOf(control);
    if (accessible == nullptr) {
        return E_FAIL;
    }
    const HRESULT result = accessible->accDoDefaultAction(Self());
    accessible->Release();
    return result;
}

long AccessibleRoleOf(HWND control) {
    IAccessible* const accessible = AccessibleOf(control);
    if (accessible == nullptr) {
        return 0;
    }
    VARIANT role;
    VariantInit(&role);
    const HRESULT result = accessible->get_accRole(Self(), &role);
    // A role may also come as a string: that reads as 0, and VariantClear below frees it.
    const long read = result == S_OK && role.vt == VT_I4 ? role.lVal : 0;
    VariantClear(&role);
    accessible->Release();
    return read;
}

WinEventRecorder::WinEventRecorder() {
    EXPECT_EQ(recording, nullptr) << "one recorder at a time";
    recording = this;
    // Out of context, as a screen reader in its own process hooks the program.
    hook_ = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &WinEventRecorder::Record,
                            GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    EXPECT_NE(hook_, nullptr) << "no WinEvent hook";
}

WinEventRecorder::~WinEventRecorder() {
    if (hook_ != nullptr) {
        UnhookWinEvent(hook_);
    }
    recording = nullptr;
}

std::vector<WinEvent> WinEventRecorder::Of(DWORD event, HWND window) const {
    std::vector<WinEvent> found;
    for (const WinEvent& seen : events_) {
        if (seen.event == event && seen.window == window) {
            found.push_back(seen);
        }
    }
    return found;
}

void CALLBACK WinEventRecorder::Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object,
                                       LONG child, DWORD, DWORD) {
    if (recording != nullptr) {
        recording->events_.push_back({event, window, object, child});
    }
}

WinEventWatch::WinEventWatch(DWORD event, std::function<void(HWND)> seen) : seen_(std::move(seen)) {
    EXPECT_EQ(watching, nullptr) << "one watch at a time";
    watching = this;
    // The same event at both ends of the range hooks that one kind. A hook in context also names
    // the module holding the callback, here the running executable.
    hook_ = SetWinEventHook(event, event, GetModuleHandleW(nullptr), &WinEventWatch::Call,
                            GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_INCONTEXT);
    EXPECT_NE(hook_, nullptr) << "no WinEvent hook in context";
}

WinEventWatch::~WinEventWatch() {
    if (hook_ != nullptr) {
        UnhookWinEvent(hook_);
    }
    watching = nullptr;
}

void CALLBACK WinEventWatch::Call(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
    if (watching != nullptr) {
        watching->seen_(window);
    }
}
