#include "win32/Announcement.h"

#include "win32/AccessibleAnnotation.h"
#include "win32/ChildControl.h"
#include "win32/NewerWindows.h"
#include "win32/WideText.h"

void TAnnouncement::Create(HWND statusBar) {
    // Shown, though of no size: a hidden window's accessible object is marked
    // invisible, which readers may pass over with its events.
    handle_ = CreateChild(statusBar, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, 0);
    MakePoliteLiveRegion(handle_);
}

void TAnnouncement::Announce(std::string_view text) {
    // A text control's accessible name is its text, with or without the
    // annotation service (Wine's object reads it too): no name to give.
    SetWindowTextW(handle_, WideText(text).c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, handle_, OBJID_CLIENT, CHILDID_SELF);
}
