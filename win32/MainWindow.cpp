#include "win32/MainWindow.h"

#include "win32/AboutWindow.h"
#include "win32/AccessibleAnnotation.h"
#include "win32/ChildControl.h"
#include "win32/ColourScheme.h"
#include "win32/ControlSubclass.h"
#include "win32/Dpi.h"
#include "win32/ErrorDisplay.h"
#include "win32/FirstPaintExit.h"
#include "win32/Fonts.h"
#include "win32/MessageLoop.h"
#include "win32/PictureButton.h"
#include "win32/WideText.h"
#include "win32/WindowPlacement.h"

#include "forms/command.h"
#include "forms/scaling.h"
#include "forms/texts.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace mw = forms::main_window;

namespace {

constexpr int FirstFieldId = 1000;
constexpr int BitBtn1Id = 2001;
constexpr int BitBtn2Id = 2002;
constexpr int About1Id = 3001;

int Scaled(int designed, UINT dpi) {
    return forms::Scaled(designed, static_cast<int>(dpi));
}

SIZE ClientSize(UINT dpi) {
    return {Scaled(mw::Client.width, dpi), Scaled(mw::Client.height, dpi)};
}

HMENU BuildMenu() {
    const HMENU menu = CreateMenu();
    if (menu == nullptr) {
        throw std::runtime_error("the menu cannot be created");
    }
    // One item without a submenu: choosing it is a command of its own.
    AppendMenuW(menu, MF_STRING, About1Id, WideText(mw::AboutMenuItem).c_str());
    return menu;
}

// An owner-drawn button reports the second of two quick clicks as a double
// click: each is a click of its own.
bool IsClick(int notification) {
    return notification == BN_CLICKED || notification == BN_DOUBLECLICKED;
}

void SetFont(HWND control, HFONT font) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

}  // namespace

TMainWindow::TMainWindow(TAboutWindow* about) : about_(about) {
    CreateHandle(ClassName, forms::ApplicationTitle, mw::Frame, BuildMenu());
    try {
        Build();
    } catch (...) {
        // While the members its controls use are still there.
        closingWithObject_ = true;
        DestroyHandle();
        throw;
    }
}

void TMainWindow::Build() {
    // The window's own from the start: should building fail, the controls are
    // destroyed with the window while the fonts and pictures they hold are
    // still there.
    look_ = MakeLook(DpiOf(Handle()));
    BuildControls(look_);
    BuildHeadings(look_);
    statusBar1_.Create(Handle(), ClientSize(look_.dpi), Scaled(mw::StatusBarHeight, look_.dpi),
                       look_.statusFont.Get());
    named_.emplace_back(forms::StatusBarName, statusBar1_.Handle());
    announcement_.Create(statusBar1_.Handle());
    named_.emplace_back(forms::AnnouncementName, announcement_.Handle());
    OrderTabStops();

    SizeAndCentre(Handle(), ClientSize(look_.dpi), look_.dpi);
    SetIcons(look_.dpi);
    AddDialogKeyboard(Handle());

    // Given back when the window is first activated, its whole text selected
    // as if reached from the keyboard, so that the first key typed replaces it.
    focus_ = Control(mw::StartFocus);
    SelectAll(focus_);
    exitAfterFirstPaint_ = ExitAfterFirstPaintAsked();
}

TMainWindow::~TMainWindow() {
    closingWithObject_ = true;
    RemoveDialogKeyboard(Handle());
    DestroyHandle();
}

void TMainWindow::Show(int how) {
    ShowWindow(Handle(), how);
}

HWND TMainWindow::Control(std::string_view name) const {
    for (const auto& [controlName, control] : named_) {
        if (controlName == name) {
            return control;
        }
    }
    return nullptr;
}

// --- building ------------------------------------------------------------------

TMainWindow::TLook TMainWindow::MakeLook(UINT dpi) {
    TLook look;
    look.dpi = dpi;
    look.fieldFont = CreatePixelFont(mw::FieldFont, dpi);
    look.headingFont = CreatePixelFont(mw::WindowFont, dpi);
    look.statusFont = TNoticeBar::FontFor(dpi);
    look.fieldHeight = mw::FieldHeight(TextHeight(look.fieldFont.Get()), static_cast<int>(dpi));
    for (std::size_t i = 0; i < mw::Headings.size(); ++i) {
        look.headingSizes[i] =
            TextSize(look.headingFont.Get(), WideText(mw::Text(mw::Headings[i])));
    }
    look.generatePicture =
        TPicture::Load(mw::GenerateButton.picture, mw::GenerateButton.pictureSize, dpi);
    look.orderPicture = TPicture::Load(mw::OrderButton.picture, mw::OrderButton.pictureSize, dpi);
    return look;
}

RECT TMainWindow::FieldRect(const mw::Field& field, const TLook& look) const {
    const forms::Point at = forms::Scaled(mw::Place(field), static_cast<int>(look.dpi));
    return {at.left, at.top, at.left + Scaled(mw::FieldWidth, look.dpi), at.top + look.fieldHeight};
}

RECT TMainWindow::HeadingRect(std::size_t index, const TLook& look) const {
    const forms::Point at = forms::Scaled(mw::Headings.at(index).place, static_cast<int>(look.dpi));
    return {at.left, at.top, at.left + look.headingSizes.at(index).cx,
            at.top + Scaled(mw::HeadingHeight, look.dpi)};
}

void TMainWindow::BuildControls(const TLook& look) {
    for (const mw::Control& control : mw::CreationOrder()) {
        if (const auto* field = std::get_if<mw::Field>(&control)) {
            AddField(*field, look);
        } else if (std::get<const mw::PictureButton*>(control) == &mw::OrderButton) {
            bitBtn2_ = AddPictureButton(mw::OrderButton, BitBtn2Id, look.dpi);
        } else {
            bitBtn1_ = AddPictureButton(mw::GenerateButton, BitBtn1Id, look.dpi);
        }
    }
}

void TMainWindow::AddField(const mw::Field& field, const TLook& look) {
    // Kept in the order of mw::Fields(), by which the arrow walk finds them.
    const std::size_t index = mw::FieldIndex(field);
    TField& made = fields_.at(index);
    made.field = field;
    made.shown = mw::Text(board_, field);
    const DWORD style = WS_BORDER | ES_AUTOHSCROLL | (mw::IsTabStop(field) ? WS_TABSTOP : 0);
    made.handle = CreateChild(Handle(), L"EDIT", WideText(made.shown), style,
                              FirstFieldId + static_cast<int>(index), FieldRect(field, look));
    SetFont(made.handle, look.fieldFont.Get());
    // 0: as long as the system allows.
    SendMessageW(made.handle, EM_SETLIMITTEXT, static_cast<WPARAM>(mw::MaxLength(field)), 0);
    SetControlSubclass(made.handle, &TMainWindow::FieldProcedure, index,
                       reinterpret_cast<DWORD_PTR>(this));
    SetAccessibleName(made.handle, mw::AccessibleName(field));
    named_.emplace_back(mw::Name(field), made.handle);
    if (field.kind == mw::FieldKind::Drawn) {
        value_.at(static_cast<std::size_t>(field.column)) = made.handle;
    }
}

HWND TMainWindow::AddPictureButton(const mw::PictureButton& design, int id, UINT dpi) {
    // Owner-drawn: the picture's transparent parts show the button's face.
    const HWND button = CreateChild(Handle(), L"BUTTON", L"", WS_TABSTOP | BS_OWNERDRAW, id,
                                    ScaledRect(design.place, dpi));
    TrackMouseOver(button);
    // A picture without a caption: the accessible name and tool tip say what
    // it does, the description more.
    SetAccessibleName(button, design.accessibleName);
    SetAccessibleDescription(button, design.accessibleDescription);
    named_.emplace_back(design.name, button);
    return button;
}

void TMainWindow::BuildHeadings(const TLook& look) {
    for (std::size_t i = 0; i < mw::Headings.size(); ++i) {
        const mw::Heading& heading = mw::Headings[i];
        headings_[i] = CreateChild(Handle(), L"STATIC", WideText(mw::Text(heading)),
                                   SS_LEFT | SS_NOPREFIX, -1, HeadingRect(i, look));
        SetFont(headings_[i], look.headingFont.Get());
        // Read without the rulers.
        SetAccessibleName(headings_[i], mw::AccessibleName(heading));
        named_.emplace_back(heading.name, headings_[i]);
    }
}

void TMainWindow::OrderTabStops() {
    // Tab follows the controls' order among their siblings.
    HWND previous = HWND_TOP;
    for (const std::string_view name : mw::TabOrder) {
        const HWND control = Control(name);
        SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control;
    }
    for (std::size_t c = 0; c < enterMovesTo_.size(); ++c) {
        enterMovesTo_[c] = Control(mw::EnterMovesTo[c]);
    }
}

void TMainWindow::AddToolTips() {
    toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(),
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    if (toolTip_ == nullptr) {
        return;  // the buttons still work, and say what they do to screen readers
    }
    for (const auto& [button, design] :
         {std::pair{bitBtn1_, &mw::GenerateButton}, std::pair{bitBtn2_, &mw::OrderButton}}) {
        std::wstring text = WideText(design->accessibleName);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(button);
        tool.lpszText = text.data();
        SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// --- another screen density --------------------------------------------------

void TMainWindow::TakeLook(TLook look) noexcept {
    for (const TField& field : fields_) {
        SetFont(field.handle, look.fieldFont.Get());
        MoveChild(field.handle, FieldRect(field.field, look));
    }
    MoveChild(bitBtn1_, ScaledRect(mw::GenerateButton.place, look.dpi));
    MoveChild(bitBtn2_, ScaledRect(mw::OrderButton.place, look.dpi));
    for (std::size_t i = 0; i < headings_.size(); ++i) {
        SetFont(headings_[i], look.headingFont.Get());
        MoveChild(headings_[i], HeadingRect(i, look));
    }
    statusBar1_.Place(ClientSize(look.dpi), Scaled(mw::StatusBarHeight, look.dpi),
                      look.statusFont.Get());
    // The look the controls had goes only now, when none of them uses it.
    std::swap(look_, look);
}

SIZE TMainWindow::ClientSizeAt(UINT dpi) const {
    return ClientSize(dpi);
}

void TMainWindow::ChangeDpi(UINT dpi) {
    // Everything for the new density first: if any of it fails, the window
    // stays as it was.
    TakeLook(MakeLook(dpi));
}

// --- messages ------------------------------------------------------------------

LRESULT TMainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam), HIWORD(wParam) != 0);
        return 0;
    case WM_CTLCOLORSTATIC:  // the headings
        return ColourStaticText(wParam, SystemColour(COLOR_WINDOWTEXT));
    case WM_DRAWITEM:
        OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_SETCURSOR:
        // The mouse is over a control for the first time: the picture
        // buttons' tool tips are made now, before the button sees the move,
        // rather than at start for a mouse that may never come.
        if (toolTip_ == nullptr && (reinterpret_cast<HWND>(wParam) == bitBtn1_ ||
                                    reinterpret_cast<HWND>(wParam) == bitBtn2_)) {
            AddToolTips();
        }
        return DefWindowProcW(Handle(), message, wParam, lParam);
    case WM_SYSCOMMAND:
        // A fixed size, even when asked through the system menu's keys.
        if ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_SIZE) {
            return 0;
        }
        return DefWindowProcW(Handle(), message, wParam, lParam);
    case WM_DESTROY:
        RemoveDialogKeyboard(Handle());
        // Closing the main window ends the program, the About window with it.
        if (!closingWithObject_) {
            PostQuitMessage(0);
        }
        return 0;
    default:
        return DefWindowProcW(Handle(), message, wParam, lParam);
    }
}

void TMainWindow::OnCommand(int id, int code) {
    switch (id) {
    case About1Id:
        About1Click();
        break;
    case IDOK:  // Enter that no control took
        PressFocusedButton();
        break;
    case IDCANCEL:  // Escape does nothing
        break;
    case BitBtn1Id:
        if (IsClick(code)) {
            BitBtn1Click();
        }
        break;
    case BitBtn2Id:
        if (IsClick(code)) {
            BitBtn2Click();
        }
        break;
    default:
        if (id >= FirstFieldId && id < FirstFieldId + static_cast<int>(fields_.size())) {
            const auto index = static_cast<std::size_t>(id - FirstFieldId);
            if (code == EN_CHANGE) {
                FieldChanged(index);
            } else if (code == EN_KILLFOCUS) {
                left_ = fields_[index].handle;  // it repaints without its caret
            }
        }
        break;
    }
}

void TMainWindow::OnActivate(int state, bool minimised) {
    // A plain window gives the focus to itself when activated: back to the
    // control that had it.
    if (state == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(Handle(), focus)) {
            focus_ = focus;
        }
    } else if (!minimised) {
        SetFocus(focus_ != nullptr && IsWindow(focus_) ? focus_ : value_[0]);
    }
}

// --- painting ------------------------------------------------------------------

void TMainWindow::OnDrawItem(const DRAWITEMSTRUCT& item) const {
    if (item.hwndItem == bitBtn1_) {
        DrawPictureButton(item, look_.generatePicture, nullptr);
    } else if (item.hwndItem == bitBtn2_) {
        DrawPictureButton(item, look_.orderPicture, nullptr);
    }
}

void TMainWindow::OnPaint() {
    PAINTSTRUCT paint;
    BeginPaint(Handle(), &paint);
    EndPaint(Handle(), &paint);
    if (exitAfterFirstPaint_ && !painted_) {
        FirstPaint();
    }
}

// --- the fields ------------------------------------------------------------------

LRESULT CALLBACK TMainWindow::FieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                             UINT_PTR index, DWORD_PTR data) noexcept {
    if (message == WM_NCDESTROY) {
        RemoveControlSubclass(field, &TMainWindow::FieldProcedure, index);
        return DefControlSubclassProc(field, message, wParam, lParam);
    }
    return Guarded(field, [&]() -> LRESULT {
        auto* form = reinterpret_cast<TMainWindow*>(data);
        const mw::Field& which = form->fields_.at(index).field;
        const bool drawn = which.kind == mw::FieldKind::Drawn;
        switch (message) {
        case WM_GETDLGCODE: {
            // A drawn field takes Enter itself, for the Enter walk; elsewhere the
            // window gets it as IDOK and lets it be. Every field takes the
            // arrows, for the walk of the board, which the dialog keyboard
            // would otherwise spend on moving between controls.
            LRESULT code = DefControlSubclassProc(field, message, wParam, lParam) | DLGC_WANTARROWS;
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            if (drawn && key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) {
                code |= DLGC_WANTALLKEYS;
            }
            return code;
        }
        case WM_KEYDOWN:
            if (form->ArrowMovesFocus(form->fields_.at(index), wParam)) {
                return 0;  // the field it left does not move its caret too
            }
            if (drawn) {
                form->valueKeyPress(which.column, wParam);
            }
            break;
        case WM_CHAR:
            // Enter and Ctrl+Enter, which a one-line field answers with a beep.
            if (wParam == L'\r' || wParam == L'\n') {
                return 0;
            }
            break;
        default:
            break;
        }
        return DefControlSubclassProc(field, message, wParam, lParam);
    });
}

// --- the commands --------------------------------------------------------------

void TMainWindow::BitBtn1Click() {
    forms::RunCommand(forms::Command::Generate, board_, *this);
}

void TMainWindow::BitBtn2Click() {
    forms::RunCommand(forms::Command::Order, board_, *this);
}

void TMainWindow::About1Click() {
    try {
        if (about_ != nullptr) {
            about_->ShowAbout();
        }
    } catch (const std::exception& error) {
        ::ShowError(ErrorOwner(), error.what());
    }
}

void TMainWindow::ShowBoard() {
    struct Writing {
        bool& flag;
        explicit Writing(bool& f) : flag(f) { flag = true; }
        ~Writing() { flag = false; }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;
    } writing(writing_);
    std::vector<HWND> rewritten;
    for (TField& field : fields_) {
        const std::string& text = mw::Text(board_, field.field);
        // Untouched fields keep their caret and selection.
        if (text != field.shown) {
            SetWindowTextW(field.handle, WideText(text).c_str());
            field.shown = text;
            rewritten.push_back(field.handle);
        }
    }
    // The field the click took the keyboard from has its caret to take away.
    if (left_ != nullptr &&
        std::find(rewritten.begin(), rewritten.end(), left_) == rewritten.end()) {
        rewritten.push_back(left_);
    }
    left_ = nullptr;
    // Those fields painted now, together, rather than each on its own paint
    // message later; before anything else of the window, the picture buttons
    // included. Only those: asking a field that has nothing to paint still
    // costs a call to the window server.
    for (const HWND field : rewritten) {
        UpdateWindow(field);
    }
}

void TMainWindow::ShowError(std::string_view message) {
    ::ShowError(ErrorOwner(), message);
}

void TMainWindow::Announce(std::string_view text) {
    // Raised after the fields are rewritten: a reader that keeps only the
    // latest of a burst of events (NVDA keeps ten a thread) keeps this one.
    announcement_.Announce(text);
}

void TMainWindow::FieldChanged(std::size_t index) {
    if (writing_) {
        return;  // the board holds this text already
    }
    TField& field = fields_.at(index);
    field.shown = Utf8Text(WindowText(field.handle));
    mw::Text(board_, field.field) = field.shown;
}

HWND TMainWindow::ErrorOwner() const {
    // The About window stays on top of this one: a box of this window would
    // open beneath it, out of sight, with both windows blocked.
    if (about_ != nullptr && about_->IsShown()) {
        return about_->Handle();
    }
    return Handle();
}

bool TMainWindow::PressFocusedButton() {
    const HWND focus = GetFocus();
    if (focus == bitBtn1_) {
        BitBtn1Click();
    } else if (focus == bitBtn2_) {
        BitBtn2Click();
    } else {
        return false;
    }
    return true;
}

// --- the keyboard --------------------------------------------------------------

void TMainWindow::valueKeyPress(int column, WPARAM key) {
    if (key == VK_RETURN) {
        MoveFocusTo(enterMovesTo_.at(static_cast<std::size_t>(column)));
    }
}

bool TMainWindow::ArrowMovesFocus(const TField& from, WPARAM key) {
    // Plain arrows only: with Shift they select, with Ctrl they move by words.
    if (GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) {
        return false;
    }
    std::optional<mw::Arrow> arrow;
    switch (key) {
    case VK_UP:
        arrow = mw::Arrow::Up;
        break;
    case VK_DOWN:
        arrow = mw::Arrow::Down;
        break;
    case VK_LEFT:
        arrow = mw::Arrow::Left;
        break;
    case VK_RIGHT:
        arrow = mw::Arrow::Right;
        break;
    default:
        return false;
    }
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(from.handle, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // Without a selection, start and end are both the caret.
    const mw::Caret caret{static_cast<int>(end), GetWindowTextLengthW(from.handle),
                          static_cast<int>(end - start)};
    const std::optional<mw::Field> to = mw::ArrowMovesTo(from.field, *arrow, caret);
    if (!to) {
        return false;
    }
    // Made in the order of mw::Fields().
    MoveFocusTo(fields_.at(mw::FieldIndex(*to)).handle);
    return true;
}

void TMainWindow::MoveFocusTo(HWND next) {
    // As if reached with Tab: a field's whole text is selected, ready to be typed over.
    SelectAll(next);
    SetFocus(next);
    // The keyboard is in use: show where the focus is, as Tab does.
    SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void TMainWindow::SelectAll(HWND control) const {
    const int id = GetDlgCtrlID(control);
    if (id >= FirstFieldId && id < FirstFieldId + static_cast<int>(fields_.size())) {
        SendMessageW(control, EM_SETSEL, 0, -1);
    }
}

void TMainWindow::FirstPaint() {
    painted_ = true;
    // The controls have their own paint messages still to come: paint them now,
    // so that the whole window is on the screen before the program quits.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PostQuitMessage(0);
}
