#include "win32/Unit3.h"

#include "win32/AccessibleAnnotation.h"
#include "win32/ChildControl.h"
#include "win32/Dpi.h"
#include "win32/Fonts.h"
#include "win32/MessageLoop.h"
#include "win32/WideText.h"
#include "win32/WindowPlacement.h"

#include "forms/scaling.h"
#include "forms/texts.h"

#include <oleacc.h>

namespace aw = forms::about_window;

namespace {

constexpr int BitBtn1Id = 2001;
constexpr int Image1Id = 2002;

// A title bar without the system menu, and so without its buttons.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;

SIZE ClientSize(UINT dpi) {
    return {forms::Scaled(aw::Client.width, static_cast<int>(dpi)),
            forms::Scaled(aw::Client.height, static_cast<int>(dpi))};
}

COLORREF Rgb(forms::Colour colour) {
    return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

}  // namespace

TForm3::TForm3() : lines_(aw::Lines()) {
    CreateHandle(ClassName, aw::Caption, WS_EX_TOPMOST, Style, nullptr);
    // Read as a dialog, not as a plain window: NVDA then reads its lines as it
    // opens, as it does a dialog's.
    SetAccessibleRole(Handle(), ROLE_SYSTEM_DIALOG);
    dpi_ = DpiOf(Handle());
    SetClientSize(Handle(), ClientSize(dpi_), dpi_);
    SetIcons(dpi_);
    AddDialogKeyboard(Handle());
}

void TForm3::BuildControls() {
    // The button first: it is the one control that takes the focus.
    bitBtn1_ = CreateChild(Handle(), L"BUTTON", WideText(aw::OkButton.caption),
                           WS_TABSTOP | BS_OWNERDRAW, BitBtn1Id);
    TrackMouseOver(bitBtn1_);
    SetAccessibleDescription(bitBtn1_, aw::OkButton.accessibleDescription);
    named_.emplace_back(aw::OkButton.name, bitBtn1_);
    image1_ = CreateChild(Handle(), L"STATIC", L"", SS_OWNERDRAW, Image1Id);
    SetAccessibleName(image1_, aw::PictureAccessibleName);
    named_.emplace_back(aw::PictureName, image1_);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        labels_[i] =
            CreateChild(Handle(), L"STATIC", WideText(lines_[i].text), SS_LEFT | SS_NOPREFIX, -1);
        named_.emplace_back(lines_[i].name, labels_[i]);
    }
    statusBar1_.Create(Handle());
    named_.emplace_back(forms::StatusBarName, statusBar1_.Handle());
}

TForm3::~TForm3() {
    RemoveDialogKeyboard(Handle());
    DestroyHandle();
}

HWND TForm3::Control(std::string_view name) const {
    for (const auto& [controlName, control] : named_) {
        if (controlName == name) {
            return control;
        }
    }
    return nullptr;
}

bool TForm3::IsShown() const {
    return IsWindowVisible(Handle()) != FALSE;
}

void TForm3::ShowAbout() {
    if (const HWND active = GetForegroundWindow(); active != Handle()) {
        returnTo_ = active;
    }
    if (!completed_) {
        CompleteForShowing();
        CentreOnScreen(Handle());
    }
    ShowWindow(Handle(), IsIconic(Handle()) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(Handle());
    SetFocus(bitBtn1_);
}

void TForm3::BitBtn1Click() {
    // Back to the window it was shown from before hiding: left to itself the
    // system activates the next window it finds, which may be a tool tip
    // showing by the mouse, and the keys typed next would go nowhere.
    if (GetForegroundWindow() == Handle() && returnTo_ != nullptr && IsWindowVisible(returnTo_)) {
        SetForegroundWindow(returnTo_);
    }
    ShowWindow(Handle(), SW_HIDE);
}

void TForm3::CompleteForShowing() {
    // Controls, fonts and pictures for the first showing, not for the
    // program's start, when this window is built hidden.
    if (bitBtn1_ == nullptr) {
        BuildControls();
    }
    lineFont_ = CreatePixelFont(aw::LineFont, dpi_);
    okFont_ = CreatePixelFont(aw::OkButton.font, dpi_);
    okCaption_ = {WideText(aw::OkButton.caption), okFont_.Get(), Rgb(aw::Navy),
                  forms::Scaled(aw::OkButton.pictureGap, static_cast<int>(dpi_))};
    okPicture_ = TPicture::Load(aw::OkButton.picture, aw::OkButton.pictureSize, dpi_);
    aboutPicture_ = TPicture::Load(aw::PictureFile, {aw::Picture.width, aw::Picture.height}, dpi_);
    PlaceControls();
    completed_ = true;
}

void TForm3::PlaceControls() {
    // Drawn by the window, in the button's own font.
    SendMessageW(bitBtn1_, WM_SETFONT, reinterpret_cast<WPARAM>(okFont_.Get()), FALSE);
    MoveChild(bitBtn1_, ScaledRect(aw::OkButton.place, dpi_));
    MoveChild(image1_, ScaledRect(aw::Picture, dpi_));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        SendMessageW(labels_[i], WM_SETFONT, reinterpret_cast<WPARAM>(lineFont_.Get()), FALSE);
        // Sized to its text.
        const SIZE text = TextSize(lineFont_.Get(), WideText(lines_[i].text));
        const forms::Point at = forms::Scaled(lines_[i].place, static_cast<int>(dpi_));
        MoveChild(labels_[i], {at.left, at.top, at.left + text.cx, at.top + text.cy});
    }
    const SIZE client = ClientSize(dpi_);
    statusBar1_.Place(client.cx, client.cy,
                      forms::Scaled(aw::StatusBarHeight, static_cast<int>(dpi_)), dpi_);
}

SIZE TForm3::ClientSizeAt(UINT dpi) const {
    return ClientSize(dpi);
}

void TForm3::ChangeDpi(UINT dpi) {
    dpi_ = dpi;
    if (completed_) {
        CompleteForShowing();
    }
}

LRESULT TForm3::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:  // Enter
            if (GetFocus() == bitBtn1_) {
                BitBtn1Click();
            }
            break;
        case BitBtn1Id:
            // The second of two quick clicks comes as a double click.
            if (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == BN_DOUBLECLICKED) {
                BitBtn1Click();
            }
            break;
        default:  // IDCANCEL: Escape does nothing
            break;
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && bitBtn1_ != nullptr) {
            SetFocus(bitBtn1_);
        }
        return 0;
    case WM_CLOSE:  // Alt+F4: hidden like with "ОК", never destroyed
        BitBtn1Click();
        return 0;
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, Rgb(aw::Navy));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.hwndItem == bitBtn1_) {
            DrawPictureButton(item, okPicture_, &okCaption_);
        } else if (item.hwndItem == image1_) {
            FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
            aboutPicture_.Draw(item.hDC, item.rcItem.left, item.rcItem.top);
        }
        return TRUE;
    }
    case WM_DESTROY:
        RemoveDialogKeyboard(Handle());
        return 0;
    default:
        return DefWindowProcW(Handle(), message, wParam, lParam);
    }
}
