/*
 * Gives each window test a fresh pair of windows and the means to measure, read and type into
 * them. Fields are reached by name through the main window, and the lists of texts all go through
 * Texts, so their order is that of the names passed in. Typing uses real keyboard input, which
 * goes to whatever has the focus; SetUp therefore insists on the foreground window before a test
 * runs. Expected places and sizes follow ExpectedDpi, which must be set before they are worked
 * out.
 */
#include "program_windows.h"

#include "real_input.h"

UINT ExpectedDpi = 96;
bool HighContrastScheme = false;

int AtDpi(int designed) {
    return AtDpi(designed, ExpectedDpi);
}

RECT AtDpi(int left, int top, int width, int height) {
    const int x = AtDpi(left);
    const int y = AtDpi(top);
    // Width and height are scaled by themselves and added to the scaled corner, so a control's
    // size does not vary with its position through rounding.
    return {x, y, x + AtDpi(width), y + AtDpi(height)};
}

int FontPixelsAtDpi(int designed) {
    // Whole-number division drops the fraction: 11 pixels at 144 dpi are 16.5 and give 16.
    return designed * static_cast<int>(ExpectedDpi) / 96;
}

RECT PlaceOf(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    // A RECT has the layout of two POINTs, so both corners are converted from the screen to the
    // parent's client area in one call.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

SIZE TextExtent(HWND control, const std::wstring& text) {
    const HDC dc = GetDC(control);
    // The control's font has to be selected by hand, or the text would be measured in whatever
    // font the DC came with.
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size;
}

void ProgramWindows::SetUp() {
    about_ = std::make_unique<TAboutWindow>();
    // The main window is given a plain pointer to the About window, so that one is made first and,
    // in TearDown, destroyed last.
    form_ = std::make_unique<TMainWindow>(about_.get());
    form_->Show();
    SetForegroundWindow(form_->Handle());
    ProcessPendingMessages();
    ASSERT_EQ(GetForegroundWindow(), form_->Handle());
    ASSERT_EQ(GetFocus(), Control("value1"));
}

void ProgramWindows::TearDown() {
    form_.reset();
    about_.reset();
    // Handles what the closing windows left in the queue, so that it does not reach the next test.
    ProcessPendingMessages();
}

std::string ProgramWindows::EditName(int row, int column) {
    // Numbers run along the rows, six to each: row 2, column 3 is Edit9, and row 10, column 6 is
    // Edit60.
    return "Edit" + std::to_string((row - 1) * 6 + column);
}

std::vector<std::string> ProgramWindows::FieldNames() {
    std::vector<std::string> names;
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 6; ++c) {
            names.push_back(EditName(r, c));
        }
        names.push_back("hit" + std::to_string(r));
    }
    for (int c = 1; c <= 6; ++c) {
        names.push_back("value" + std::to_string(c));
    }
    return names;
}

std::vector<std::wstring> ProgramWindows::Texts(const std::vector<std::string>& names) const {
    std::vector<std::wstring> texts;
    for (const std::string& name : names) {
        texts.push_back(Text(name));
    }
    return texts;
}

std::vector<std::wstring> ProgramWindows::DrawnTexts() const {
    return Texts({"value1", "value2", "value3", "value4", "value5", "value6"});
}

std::vector<std::wstring> ProgramWindows::HitTexts() const {
    std::vector<std::string> names;
    for (int r = 1; r <= 10; ++r) {
        names.push_back("hit" + std::to_string(r));
    }
    return Texts(names);
}

std::vector<std::wstring> ProgramWindows::GridTexts() const {
    std::vector<std::string> names;
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 6; ++c) {
            names.push_back(EditName(r, c));
        }
    }
    return Texts(names);
}

std::pair<DWORD, DWORD> ProgramWindows::Selection(std::string_view name) const {
    DWORD start = 0;
    DWORD end = 0;
    // The positions come back through the pointers as full 32-bit values; the message's return
    // value has only 16 bits for each. Equal values mean a caret with nothing selected.
    SendMessageW(Control(name), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

void ProgramWindows::TypeInto(std::string_view name, std::wstring_view text) {
    const HWND field = Control(name);
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    // With everything selected, the first character typed replaces the old text. Empty text would
    // send no key at all and leave the old text standing, so Backspace deletes it.
    if (text.empty()) {
        PressKey(VK_BACK);
    } else {
        TypeText(text);
    }
}

void ProgramWindows::TypeDrawn(const std::vector<std::wstring>& texts) {
    for (int c = 1; c <= 6; ++c) {
        // Fewer than six texts make at() throw, after the fields before the gap have been typed;
        // texts beyond the sixth are ignored.
        TypeInto("value" + std::to_string(c), texts.at(static_cast<std::size_t>(c - 1)));
    }
}

void ProgramWindows::ChooseAboutFromTheMenu() {
    SetForegroundWindow(form_->Handle());
    ProcessPendingMessages();
    // Both keys go in as one batch. The open menu runs its own message loop, so Enter must already
    // be queued when F10 is handled.
    PressKeys({VK_F10, VK_RETURN});
}
