#include "win32/AboutWindow.h"

#include "win32/AccessibleAnnotation.h"
#include "win32/ChildControl.h"
#include "win32/ColourScheme.h"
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

SIZE ClientSize(UINT dpi) {
    return {forms::Scaled(aw::Client.width, static_cast<int>(dpi)),
            forms::Scaled(aw::Client.height, static_cast<int>(dpi))};
}

}  // namespace

TAboutWindow::TAboutWindow() : lines_(aw::Lines()) {
    CreateHandle(ClassName, aw::Caption, aw::Frame, nullptr);
    if (aw::ReadAsDialog) {
        SetAccessibleRole(Handle(), ROLE_SYSTEM_DIALOG);
    }
    // Sized, centred and given its icons when first shown: not at start, for
    // a window that may never be.
    dpi_ = DpiOf(Handle());
    AddDialogKeyboard(Handle());
}

void TAboutWindow::BuildControls(const TLook& look) {
    std::vector<HWND> made;
    made.reserve(lines_.size() + 3);
    std::vector<std::pair<std::string, HWND>> named;
    named.reserve(lines_.size() + 3);
    const auto add = [&](std::string_view name, HWND control, HFONT font) {
        made.push_back(control);
        named.emplace_back(name, control);
        if (font != nullptr) {
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
        return control;
    };
    try {
        // The button first: it is the one control that takes the focus. Drawn
        // by the window, in the button's own font.
        const HWND button = add(aw::OkButton.name,
                                CreateChild(Handle(), L"BUTTON", WideText(aw::OkButton.caption),
                                            WS_TABSTOP | BS_OWNERDRAW, BitBtn1Id,
                                            ScaledRect(aw::OkButton.place, look.dpi)),
                                look.okFont.Get());
        TrackMouseOver(button);
        SetAccessibleDescription(button, aw::OkButton.accessibleDescription);
        const HWND image = add(aw::PictureName,
                               CreateChild(Handle(), L"STATIC", L"", SS_OWNERDRAW, Image1Id,
                                           ScaledRect(aw::Picture, look.dpi)),
                               nullptr);
        SetAccessibleName(image, aw::PictureAccessibleName);
        std::array<HWND, 6> labels{};
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            labels[i] = add(lines_[i].name,
                            CreateChild(Handle(), L"STATIC", WideText(lines_[i].text),
                                        SS_LEFT | SS_NOPREFIX, -1, LineRect(i, look)),
                            look.lineFont.Get());
        }
        // Last: nothing after it can fail.
        statusBar1_.Create(Handle(), ClientSize(look.dpi), StatusBarHeight(look.dpi),
                           look.statusFont.Get());
        named.emplace_back(forms::StatusBarName, statusBar1_.Handle());

        bitBtn1_ = button;
        image1_ = image;
        labels_ = labels;
        named_ = std::move(named);
    } catch (...) {
        for (const HWND control : made) {
            DestroyWindow(control);
        }
        throw;
    }
}

TAboutWindow::~TAboutWindow() {
    RemoveDialogKeyboard(Handle());
    DestroyHandle();
}

HWND TAboutWindow::Control(std::string_view name) const {
    for (const auto& [controlName, control] : named_) {
        if (controlName == name) {
            return control;
        }
    }
    return nullptr;
}

bool TAboutWindow::IsShown() const {
    return IsWindowVisible(Handle()) != FALSE;
}

void TAboutWindow::ShowAbout() {
    if (const HWND active = GetForegroundWindow(); active != Handle()) {
        returnTo_ = active;
    }
    if (bitBtn1_ == nullptr) {
        CompleteForShowing();
        SizeAndCentre(Handle(), ClientSize(dpi_), dpi_);
        SetIcons(dpi_);
    }
    ShowWindow(Handle(), IsIconic(Handle()) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(Handle());
    SetFocus(bitBtn1_);
}

void TAboutWindow::BitBtn1Click() {
    // Back to the window it was shown from before hiding: left to itself the
    // system activates the next window it finds, which may be a tool tip
    // showing by the mouse (Wine picks that one), and the keys typed next
    // would go nowhere.
    if (GetForegroundWindow() == Handle() && returnTo_ != nullptr && IsWindowVisible(returnTo_)) {
        SetForegroundWindow(returnTo_);
    }
    ShowWindow(Handle(), SW_HIDE);
}

void TAboutWindow::CompleteForShowing() {
    // Controls, fonts and pictures for the first showing, not for the
    // program's start, when this window is built hidden.
    TLook look = MakeLook(dpi_);
    BuildControls(look);
    look_ = std::move(look);
}

RECT TAboutWindow::LineRect(std::size_t index, const TLook& look) const {
    // Sized to its text.
    const forms::Point at = forms::Scaled(lines_.at(index).place, static_cast<int>(look.dpi));
    const SIZE text = look.lineSizes.at(index);
    return {at.left, at.top, at.left + text.cx, at.top + text.cy};
}

int TAboutWindow::StatusBarHeight(UINT dpi) {
    return forms::Scaled(aw::StatusBarHeight, static_cast<int>(dpi));
}

TAboutWindow::TLook TAboutWindow::MakeLook(UINT dpi) const {
    TLook look;
    look.dpi = dpi;
    look.lineFont = CreatePixelFont(aw::LineFont, dpi);
    look.okFont = CreatePixelFont(aw::OkButton.font, dpi);
    look.statusFont = TNoticeBar::FontFor(dpi);
    look.okCaption = {WideText(aw::OkButton.caption), look.okFont.Get(), aw::Navy,
                      forms::Scaled(aw::OkButton.pictureGap, static_cast<int>(dpi))};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        look.lineSizes[i] = TextSize(look.lineFont.Get(), WideText(lines_[i].text));
    }
    look.okPicture = TPicture::Load(aw::OkButton.picture, aw::OkButton.pictureSize, dpi);
    look.aboutPicture =
        TPicture::Load(aw::PictureFile, {aw::Picture.width, aw::Picture.height}, dpi);
    return look;
}

void TAboutWindow::TakeLook(TLook look) noexcept {
    // Drawn by the window, in the button's own font.
    SendMessageW(bitBtn1_, WM_SETFONT, reinterpret_cast<WPARAM>(look.okFont.Get()), FALSE);
    MoveChild(bitBtn1_, ScaledRect(aw::OkButton.place, look.dpi));
    MoveChild(image1_, ScaledRect(aw::Picture, look.dpi));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        SendMessageW(labels_[i], WM_SETFONT, reinterpret_cast<WPARAM>(look.lineFont.Get()), FALSE);
        MoveChild(labels_[i], LineRect(i, look));
    }
    statusBar1_.Place(ClientSize(look.dpi), StatusBarHeight(look.dpi), look.statusFont.Get());
    // The look the controls had goes only now, when none of them uses it.
    std::swap(look_, look);
}

SIZE TAboutWindow::ClientSizeAt(UINT dpi) const {
    return ClientSize(dpi);
}

void TAboutWindow::ChangeDpi(UINT dpi) {
    // Laid out anew only once it has been; until then, at its first showing.
    // If the new look cannot be made, the window stays as it was.
    if (bitBtn1_ != nullptr) {
        TakeLook(MakeLook(dpi));
    }
    dpi_ = dpi;
}

LRESULT TAboutWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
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
    case WM_CLOSE:  // Alt+F4: hidden like with its OK button, never destroyed
        BitBtn1Click();
        return 0;
    case WM_CTLCOLORSTATIC:
        return ColourStaticText(wParam, aw::Navy);
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.hwndItem == bitBtn1_) {
            DrawPictureButton(item, look_.okPicture, &look_.okCaption);
        } else if (item.hwndItem == image1_) {
            FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
            look_.aboutPicture.Draw(item.hDC, item.rcItem.left, item.rcItem.top);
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
