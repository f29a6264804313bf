// The floor of the main window: what any program showing the designed window
// must make, and nothing else. The main window's frame and client size with
// its menu bar and one item, the 76 fields at their designed places in the
// field font, the three headings, two push buttons and the status bar, all
// from forms, so that it cannot drift from the design; no pictures, no screen
// reader's names, no tool tips, no subclassing, no COM.
#pragma once

#include <windows.h>

#include <vector>

class TBareMainWindow {
public:
    // Created hidden on a screen of the system's density; throws if it cannot be.
    TBareMainWindow();
    ~TBareMainWindow();
    TBareMainWindow(const TBareMainWindow&) = delete;
    TBareMainWindow& operator=(const TBareMainWindow&) = delete;

    HWND Handle() const { return window_; }
    // The 76 fields, in the order forms::main_window::Fields() gives them.
    const std::vector<HWND>& Fields() const { return fields_; }

    // Sets the texts of the fields given by index and paints them before it
    // returns, as the program does after a command.
    void SetTexts(const std::vector<std::pair<std::size_t, const wchar_t*>>& texts);

private:
    HWND window_ = nullptr;
    std::vector<HWND> fields_;
    HFONT fieldFont_ = nullptr;
    HFONT headingFont_ = nullptr;
    HFONT statusFont_ = nullptr;
};
