// What a command did, told to screen readers without showing anything: a live
// region whose name, its text, a screen reader reads out when told it changed.
#pragma once

#include <windows.h>

#include <string_view>

class TAnnouncement {
public:
    TAnnouncement() = default;
    TAnnouncement(const TAnnouncement&) = delete;
    TAnnouncement& operator=(const TAnnouncement&) = delete;

    // A text control of no size in the status bar: there for screen readers,
    // which read a status bar's live regions, yet covering no pixel of it.
    void Create(HWND statusBar);
    HWND Handle() const { return handle_; }

    // Says `text` (UTF-8), also when it is what was said last.
    void Announce(std::string_view text);

private:
    HWND handle_ = nullptr;
};
