// What the window tests share: the program's two windows as its start-up
// builds them, the main one shown and active, and ways to read them.
#pragma once

#include "designed_size.h"
#include "window_class.h"

#include "win32/AboutWindow.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The screen density the Wine prefix of this run was set up with (--dpi=N).
extern UINT ExpectedDpi;
// Whether the prefix of this run is in the colours of High Contrast Black
// (--high-contrast).
extern bool HighContrastScheme;

// A designed size at the density of the run, by the test's own arithmetic.
int AtDpi(int designed);
RECT AtDpi(int left, int top, int width, int height);
// A font's designed pixels at the density of the run: rounded down.
int FontPixelsAtDpi(int designed);

// Where a control is in its window's client area.
RECT PlaceOf(HWND control);
// The size of `text` in the control's own font.
SIZE TextExtent(HWND control, const std::wstring& text);

class ProgramWindows : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND Control(std::string_view name) const { return form_->Control(name); }
    std::wstring Text(std::string_view name) const { return WindowText(Control(name)); }

    // All 76 fields by name, grid rows with their hit field, then value1 to value6.
    static std::vector<std::string> FieldNames();
    static std::string EditName(int row, int column);  // both from 1

    std::vector<std::wstring> Texts(const std::vector<std::string>& names) const;
    std::vector<std::wstring> AllTexts() const { return Texts(FieldNames()); }
    std::vector<std::wstring> DrawnTexts() const;
    std::vector<std::wstring> HitTexts() const;
    std::vector<std::wstring> GridTexts() const;

    // The selection of a field: {start, end}.
    std::pair<DWORD, DWORD> Selection(std::string_view name) const;

    // Replaces a field's text from the keyboard, as a user does after tabbing in.
    void TypeInto(std::string_view name, std::wstring_view text);
    void TypeDrawn(const std::vector<std::wstring>& texts);

    // The About window shown as the menu item shows it: the menu opened with
    // F10 and its one item chosen with Enter.
    void ChooseAboutFromTheMenu();

    std::unique_ptr<TAboutWindow> about_;
    std::unique_ptr<TMainWindow> form_;
};
