// The main window: the grid of generated combinations, their hit counts, the
// drawn combination and the two commands.
#pragma once

#include "win32/Announcement.h"
#include "win32/GdiObject.h"
#include "win32/NoticeBar.h"
#include "win32/Picture.h"
#include "win32/Window.h"

#include "board/board.h"
#include "forms/command.h"
#include "forms/main_window.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TAboutWindow;

class TMainWindow : public TWindow, private forms::CommandDisplay {
public:
    // Window class name, for FindWindowW.
    static constexpr wchar_t ClassName[] = L"TForm1";

    // Created hidden and centred on its screen, with the keyboard in value1.
    // about is the About window that the menu shows; it may be null.
    // The common controls must be initialised on the calling thread; COM is
    // started by the window itself, at a screen reader's first question.
    explicit TMainWindow(TAboutWindow* about);
    ~TMainWindow() override;

    void Show(int how = SW_SHOWNORMAL);

    // The texts of the fields, as the commands see them.
    const board::TBoard& Board() const { return board_; }

    // A control by its designed name ("Edit7", "value1", "BitBtn2", "Label1",
    // "StatusBar1", "Announcement"); null if there is none of that name.
    HWND Control(std::string_view name) const;

    void BitBtn1Click();  // Generate
    void BitBtn2Click();  // Order
    void About1Click();

    // A key pressed in the drawn field of this column (value1 ... value6):
    // Enter moves the focus on, as the table forms::main_window::EnterMovesTo
    // says. The field still gets the key.
    void valueKeyPress(int column, WPARAM key);

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    SIZE ClientSizeAt(UINT dpi) const override;
    void ChangeDpi(UINT dpi) override;

private:
    struct TField {
        HWND handle = nullptr;
        forms::main_window::Field field;
        std::string shown;  // the text in the control, as UTF-8
    };

    // What the window draws with on a screen of one density: made whole
    // before any control takes it, and kept until every control has the next.
    struct TLook {
        UINT dpi = 96;
        TFont fieldFont;
        TFont headingFont;
        TFont statusFont;
        int fieldHeight = 0;
        std::array<SIZE, forms::main_window::Headings.size()> headingSizes{};
        TPicture generatePicture;
        TPicture orderPicture;
    };

    static LRESULT CALLBACK FieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR index, DWORD_PTR form) noexcept;

    void Build();
    // Throws if any part cannot be made; changes nothing.
    static TLook MakeLook(UINT dpi);
    // Gives every control its font and place from `look`, then lets the
    // previous look go; cannot fail.
    void TakeLook(TLook look) noexcept;
    RECT FieldRect(const forms::main_window::Field& field, const TLook& look) const;
    RECT HeadingRect(std::size_t index, const TLook& look) const;
    // The fields and the picture buttons, in the order forms gives.
    void BuildControls(const TLook& look);
    void AddField(const forms::main_window::Field& field, const TLook& look);
    HWND AddPictureButton(const forms::main_window::PictureButton& design, int id, UINT dpi);
    void BuildHeadings(const TLook& look);
    void OrderTabStops();
    void AddToolTips();

    // Messages.
    void OnCommand(int id, int code);
    void OnActivate(int state, bool minimised);
    void OnDrawItem(const DRAWITEMSTRUCT& item) const;
    void OnPaint();

    // How a command's outcome is shown.
    void ShowBoard() override;
    void ShowError(std::string_view message) override;
    void Announce(std::string_view text) override;
    void FieldChanged(std::size_t index);
    bool ArrowMovesFocus(const TField& from, WPARAM key);
    void MoveFocusTo(HWND next);
    // A field's whole text, as when it is reached from the keyboard.
    void SelectAll(HWND control) const;
    bool PressFocusedButton();
    HWND ErrorOwner() const;
    void FirstPaint();

    board::TBoard board_;
    TAboutWindow* about_;
    TLook look_;

    std::array<TField, forms::main_window::FieldCount> fields_{};
    std::array<HWND, board::ColumnCount> value_{};
    std::array<HWND, board::ColumnCount> enterMovesTo_{};
    std::array<HWND, forms::main_window::Headings.size()> headings_{};
    HWND bitBtn1_ = nullptr;
    HWND bitBtn2_ = nullptr;
    HWND toolTip_ = nullptr;
    TNoticeBar statusBar1_;
    TAnnouncement announcement_;
    std::vector<std::pair<std::string, HWND>> named_;

    HWND focus_ = nullptr;  // where the keyboard goes back to when the window is activated
    bool writing_ = false;  // the window itself is writing the fields
    HWND left_ = nullptr;   // the field that last lost the keyboard, until a command paints
    bool closingWithObject_ = false;  // destroyed by the destructor: the program goes on
    bool exitAfterFirstPaint_ = false;
    bool painted_ = false;
};
