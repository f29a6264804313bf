// The About window: names the program and its maker. Modeless and always on
// top, without a system menu; Escape does nothing, its OK button hides it.
#pragma once

#include "win32/GdiObject.h"
#include "win32/NoticeBar.h"
#include "win32/Picture.h"
#include "win32/PictureButton.h"
#include "win32/Window.h"

#include "forms/about_window.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TAboutWindow : public TWindow {
public:
    // Window class name, for FindWindowW.
    static constexpr wchar_t ClassName[] = L"TForm3";

    // Created hidden; its controls, fonts and pictures wait for the first showing.
    // The common controls must be initialised on the calling thread; COM is
    // started by the window itself, at a screen reader's first question.
    TAboutWindow();
    ~TAboutWindow() override;

    // Shows, raises and activates the window with the focus on its OK button;
    // centred on its screen the first time, afterwards wherever it was left.
    // While it is shown already, only brings it to the front.
    void ShowAbout();
    bool IsShown() const;

    // A control by its designed name ("BitBtn1", "Image1", "Label1" ...
    // "Label6", "StatusBar1"); null if there is none of that name, or before
    // the window was first shown.
    HWND Control(std::string_view name) const;

    void BitBtn1Click();  // hides the window

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    SIZE ClientSizeAt(UINT dpi) const override;
    void ChangeDpi(UINT dpi) override;

private:
    // What the window draws with on a screen of one density: made whole
    // before any control takes it, and kept until every control has the next.
    struct TLook {
        UINT dpi = 96;
        TFont lineFont;
        TFont okFont;
        TFont statusFont;
        TButtonCaption okCaption;
        std::array<SIZE, 6> lineSizes{};
        TPicture okPicture;
        TPicture aboutPicture;
    };

    // Every control in its font and place from `look`, or none: if one cannot
    // be made, those made are destroyed again and the exception goes on.
    void BuildControls(const TLook& look);
    // Builds the controls in a new look for the first showing, or changes nothing.
    void CompleteForShowing();
    RECT LineRect(std::size_t index, const TLook& look) const;
    static int StatusBarHeight(UINT dpi);
    // Throws if any part cannot be made; changes nothing.
    TLook MakeLook(UINT dpi) const;
    // Gives every control its font and place from `look`, then lets the
    // previous look go; cannot fail.
    void TakeLook(TLook look) noexcept;

    std::array<forms::about_window::Line, 6> lines_;
    HWND bitBtn1_ = nullptr;
    HWND image1_ = nullptr;
    std::array<HWND, 6> labels_{};
    TNoticeBar statusBar1_;
    std::vector<std::pair<std::string, HWND>> named_;

    UINT dpi_ = 96;            // of the screen the window is on
    TLook look_;               // the controls', once they are made: at the first showing
    HWND returnTo_ = nullptr;  // the window active when it was last shown
};
