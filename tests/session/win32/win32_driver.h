// The random session's driver for the Windows program's windows, built in this
// process as the program builds them: keys and clicks through SendInput, the
// program's own message loop until they are handled, error boxes answered
// with real input from a hook on their activation, and changes of screen
// density told to either window as the system tells them.
#pragma once

#include "box_answerer.h"
#include "session_driver.h"

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

class TMainWindow;
class TAboutWindow;

class Win32Driver : public SessionDriver {
public:
    // Builds the About window, then the main window, shows the main window
    // active, puts the two side by side, where neither covers the other at
    // any density, and uses each once the way the system keeps something for
    // good on first use (see FirstUse). The thread must be prepared for windows.
    Win32Driver();
    ~Win32Driver() override;
    Win32Driver(const Win32Driver&) = delete;
    Win32Driver& operator=(const Win32Driver&) = delete;

    WindowTexts Shown() const override;
    WindowTexts Board() const override;
    FieldState Field(int index) const override;
    Target Focus() const override;
    Target FocusForKeys() override;
    bool WaitForFocus(const Target& target) override;
    bool IsShown(Window window) const override;
    Point PositionOf(Window window) const override;
    int AboutWindows() const override;
    std::string OpenModal() const override;
    std::string Fault() override;
    Extent SizeOf(const Target& target) const override;

    void Click(const Target& target, Point at) override;
    bool ClickWhileBlocked(const Target& target, Point at) override;
    void Press(const KeyPress& key) override;
    bool SetClipboard(std::u16string_view text) override;
    bool BoxOpen() const override;
    long Clicks() const override { return clicks_; }
    long Keys() const override { return keys_; }

    // The dialog keyboard asks a window to move the focus with the arrows
    // (WM_NEXTDLGCTL), which only a dialog does: the main window is none.
    ButtonArrows ArrowsOnButtons() const override { return ButtonArrows::StayOnButton; }
    std::vector<int> Densities() const override;
    int DensityOf(Window window) const override;
    std::string ChangeDensity(Window window, int dpi) override;

    // The heap bytes that the program may hold for the texts the session gave
    // its fields: the board's strings, with the room each grew to, and the
    // window's copy of the last text a user gave each field, at most the
    // longest the field showed (a short text is kept inside the string).
    long long HeapForTexts() const;

private:
    HWND HandleOf(Window window) const;
    HWND ControlOf(const Target& target) const;
    Target TargetOf(HWND control) const;
    // Where a point of the target is on the screen.
    POINT OnScreen(const Target& target, Point at) const;
    // The window's top left corner where the session keeps it.
    POINT Home(Window window) const;
    void PlaceSideBySide();
    void FirstUse();
    // After an input that may have hidden the About window.
    void AfterAboutHidden(bool wasShown);
    void OnBox(HWND box);
    BoxView Read(HWND box) const;
    void Answer(HWND box, BoxAnswer answer);

    std::unique_ptr<TAboutWindow> about_;
    std::unique_ptr<TMainWindow> main_;
    std::array<HWND, FieldCount> fields_{};
    // Each field's longest text as UTF-8 bytes, as the session read them.
    mutable std::array<std::size_t, FieldCount> longest_{};
    HWND generate_ = nullptr;
    HWND order_ = nullptr;
    HWND ok_ = nullptr;
    std::optional<BoxAnswerer> answerer_;
    HWND box_ = nullptr;  // being answered
    std::string fault_;
    std::array<int, 2> dpi_{};  // of the main window and of the About window
    int aboutLeft_ = 0;
    long clicks_ = 0;
    long keys_ = 0;
};
