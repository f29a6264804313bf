// Both windows in the system's colour scheme: every text stands out from what
// it is drawn on, in the normal scheme in the design's own colours, in high
// contrast and after a change of scheme in the system's. Run again in a Wine
// prefix set to High Contrast Black (--high-contrast).
#include "import_hook.h"
#include "picture_pixels.h"
#include "program_windows.h"
#include "real_input.h"

#include "win32/Picture.h"
#include "win32/PictureButton.h"

#include "forms/contrast.h"
#include "support/text_contrast.h"

#include <uxtheme.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr forms::Colour Navy = 0x000080;

forms::Colour Rgb(COLORREF colour) {
    return (forms::Colour{GetRValue(colour)} << 16) | (forms::Colour{GetGValue(colour)} << 8) |
           GetBValue(colour);
}

forms::Colour System(int element) {
    return Rgb(GetSysColor(element));
}

TextContrast Measured(const Pixels& shown, const RECT& area) {
    std::vector<forms::Colour> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            pixels.push_back(shown.At(x, y) & 0xFFFFFF);
        }
    }
    return MeasureText(pixels);
}

TextContrast Measured(const Pixels& shown) {
    return Measured(shown, {0, 0, shown.width, shown.height});
}

// The menu bar's item `index` as the screen shows it.
Pixels MenuItemShown(HWND window, int index) {
    RECT item{};
    GetMenuItemRect(window, GetMenu(window), static_cast<UINT>(index), &item);
    RECT frame{};
    GetWindowRect(window, &frame);
    DrawMenuBar(window);
    ProcessPendingMessages();
    const HDC screen = GetWindowDC(window);
    const Pixels pixels = Painted(item.right - item.left, item.bottom - item.top, [&](HDC dc) {
        BitBlt(dc, 0, 0, item.right - item.left, item.bottom - item.top, screen,
               item.left - frame.left, item.top - frame.top, SRCCOPY);
    });
    ReleaseDC(window, screen);
    return pixels;
}

// The system's colours for as long as the object lives, as a user changes them
// while the program runs; then the ones before.
class ChangedSystemColours {
public:
    explicit ChangedSystemColours(std::vector<std::pair<int, COLORREF>> colours) {
        for (const auto& [element, colour] : colours) {
            elements_.push_back(element);
            before_.push_back(GetSysColor(element));
            changed_.push_back(colour);
        }
        Set(changed_);
    }
    ~ChangedSystemColours() { Set(before_); }
    ChangedSystemColours(const ChangedSystemColours&) = delete;
    ChangedSystemColours& operator=(const ChangedSystemColours&) = delete;

private:
    void Set(const std::vector<COLORREF>& colours) {
        SetSysColors(static_cast<int>(elements_.size()), elements_.data(), colours.data());
        ProcessPendingMessages();
    }

    std::vector<int> elements_;
    std::vector<COLORREF> before_;
    std::vector<COLORREF> changed_;
};

// Two schemes to change to, neither the prefix's: a dark one, grey text on
// near-black faces, and the light one of Windows without a visual style.
struct Scheme {
    std::vector<std::pair<int, COLORREF>> colours;
    std::vector<COLORREF> backgrounds;  // of the texts: the button face, the fields', the menu's
};

const Scheme DarkScheme = {{{COLOR_BTNFACE, RGB(32, 32, 32)},
                            {COLOR_BTNTEXT, RGB(230, 230, 230)},
                            {COLOR_WINDOW, RGB(20, 20, 20)},
                            {COLOR_WINDOWTEXT, RGB(230, 230, 230)},
                            {COLOR_MENU, RGB(32, 32, 32)},
                            {COLOR_MENUBAR, RGB(32, 32, 32)},
                            {COLOR_MENUTEXT, RGB(230, 230, 230)},
                            {COLOR_3DHILIGHT, RGB(128, 128, 128)},
                            {COLOR_3DSHADOW, RGB(128, 128, 128)},
                            {COLOR_HIGHLIGHT, RGB(0, 120, 215)},
                            {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}},
                           {RGB(32, 32, 32), RGB(20, 20, 20)}};

const Scheme LightScheme = {{{COLOR_BTNFACE, RGB(240, 240, 240)},
                             {COLOR_BTNTEXT, RGB(0, 0, 0)},
                             {COLOR_WINDOW, RGB(255, 255, 255)},
                             {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
                             {COLOR_MENU, RGB(240, 240, 240)},
                             {COLOR_MENUBAR, RGB(240, 240, 240)},
                             {COLOR_MENUTEXT, RGB(0, 0, 0)},
                             {COLOR_3DHILIGHT, RGB(255, 255, 255)},
                             {COLOR_3DSHADOW, RGB(160, 160, 160)},
                             {COLOR_HIGHLIGHT, RGB(0, 120, 215)},
                             {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}},
                            {RGB(240, 240, 240), RGB(255, 255, 255)}};

// High contrast as the system answers it, turned on and off by the test as a
// user does (Left Alt+Left Shift+Print Screen) while the program runs: the
// program's SPI_GETHIGHCONTRAST answered, every other question passed on, and
// WM_SETTINGCHANGE sent to the thread's windows as the system broadcasts it.
class AnsweredHighContrast {
public:
    AnsweredHighContrast()
        : hook_("user32.dll", "SystemParametersInfoW", reinterpret_cast<void*>(&Answer)) {
        answering = this;
    }
    ~AnsweredHighContrast() { answering = nullptr; }
    AnsweredHighContrast(const AnsweredHighContrast&) = delete;
    AnsweredHighContrast& operator=(const AnsweredHighContrast&) = delete;

    void TurnOn(bool on) {
        on_ = on;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM) -> BOOL {
                SendMessageW(window, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
                return TRUE;
            },
            0);
        ProcessPendingMessages();
    }

private:
    static BOOL WINAPI Answer(UINT action, UINT size, void* parameter, UINT flags) {
        if (action == SPI_GETHIGHCONTRAST && parameter != nullptr) {
            auto& contrast = *static_cast<HIGHCONTRASTW*>(parameter);
            contrast.dwFlags = HCF_AVAILABLE | HCF_HOTKEYAVAILABLE |
                               (answering->on_ ? DWORD{HCF_HIGHCONTRASTON} : DWORD{0});
            contrast.lpszDefaultScheme = nullptr;
            return TRUE;
        }
        return answering->hook_.Original<BOOL WINAPI(UINT, UINT, void*, UINT)>()(action, size,
                                                                                 parameter, flags);
    }

    static inline AnsweredHighContrast* answering = nullptr;
    TImportHook hook_;
    bool on_ = false;
};

struct ShownText {
    std::string name;
    TextContrast contrast;
};

class ColourScheme : public ProgramWindows {
protected:
    HWND Ok() const { return about_->Control("BitBtn1"); }

    // Where the OK button's caption stands, right of its picture and clear of
    // the focus rectangle, by the test's own arithmetic.
    RECT OkCaption() const {
        const HWND ok = Ok();
        const SIZE caption = TextExtent(ok, L"ОК");
        RECT client{};
        GetClientRect(ok, &client);
        const int picture = AtDpi(37);
        const int gap = AtDpi(4);
        const int left = (client.right - (picture + gap + caption.cx)) / 2 + picture + gap;
        const int top = (client.bottom - caption.cy) / 2;
        // A pixel off either side, wherever the program's rounding puts it.
        return {left + 1, top, left + caption.cx - 1, top + caption.cy};
    }

    // The main window's fields full of numbers, its buttons' focus away from
    // them (no caret, no selection), then the About window shown.
    std::vector<ShownText> EveryText() {
        std::vector<ShownText> shown;
        TypeDrawn({L"3", L"14", L"25", L"36", L"47", L"54"});
        form_->BitBtn1Click();
        SetFocus(Control("BitBtn2"));
        ProcessPendingMessages();
        for (const std::string& name : FieldNames()) {
            shown.push_back({name, Measured(Shown(Control(name)))});
        }
        for (const char* name : {"Label1", "Label2", "Label3", "StatusBar1"}) {
            shown.push_back({name, Measured(Shown(Control(name)))});
        }
        shown.push_back({"About1", Measured(MenuItemShown(form_->Handle(), 0))});

        ChooseAboutFromTheMenu();
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
            shown.push_back({std::string("About ") + name, Measured(Shown(about_->Control(name)))});
        }
        shown.push_back({"About BitBtn1", Measured(Shown(Ok()), OkCaption())});
        shown.push_back({"About StatusBar1", Measured(Shown(about_->Control("StatusBar1")))});
        return shown;
    }
};

TEST_F(ColourScheme, EveryTextStandsOutFromWhatItIsDrawnOn) {
    for (const ShownText& text : EveryText()) {
        EXPECT_GE(text.contrast.ratio, forms::ReadableContrast)
            << text.name << ": " << text.contrast.Describe();
    }
}

TEST_F(ColourScheme, TheNormalSchemeKeepsTheDesignsNavy) {
    if (HighContrastScheme) {
        GTEST_SKIP() << "the system's colours in high contrast";
    }
    ChooseAboutFromTheMenu();
    for (const char* name : {"Label1", "Label2", "Label6"}) {
        const TextContrast line = Measured(Shown(about_->Control(name)));
        EXPECT_EQ(line.ink, Navy) << name << ": " << line.Describe();
        EXPECT_EQ(line.background, System(COLOR_BTNFACE)) << name;
    }
    const TextContrast caption = Measured(Shown(Ok()), OkCaption());
    EXPECT_EQ(caption.ink, Navy) << caption.Describe();
}

// The scheme changed while both windows are open, from a dark one to a light
// one or back: every text follows, the common controls' too, and on the light
// one the design's navy is back.
TEST_F(ColourScheme, FollowsAChangeOfTheSystemsColours) {
    if (IsAppThemed()) {
        // As the system's own controls under a style do: Wine's status bar
        // keeps the style's face and takes the system's text colour.
        GTEST_SKIP() << "a visual style paints in its own colours";
    }
    ChooseAboutFromTheMenu();  // made before the change
    const bool dark = forms::RelativeLuminance(System(COLOR_BTNFACE)) < 0.5;
    const Scheme& other = dark ? LightScheme : DarkScheme;
    const ChangedSystemColours changed(other.colours);
    for (const ShownText& text : EveryText()) {
        EXPECT_GE(text.contrast.ratio, forms::ReadableContrast)
            << text.name << ": " << text.contrast.Describe();
        const bool onTheSchemes =
            std::any_of(other.backgrounds.begin(), other.backgrounds.end(),
                        [&](COLORREF colour) { return Rgb(colour) == text.contrast.background; });
        EXPECT_TRUE(onTheSchemes) << text.name << ": " << text.contrast.Describe();
        if (dark && (text.name.starts_with("About Label") || text.name == "About BitBtn1")) {
            EXPECT_EQ(text.contrast.ink, Navy) << text.name;
        }
    }
}

// High contrast turned on while both windows are open, then off: the windows
// repaint themselves at once, their texts in the system's text colour, then in
// their own again. The system's text colour on the button face is set apart
// from the design's colours, both readable there.
TEST_F(ColourScheme, FollowsHighContrastTurnedOnAndOff) {
    const COLORREF maroon = RGB(128, 0, 0);
    const ChangedSystemColours scheme({{COLOR_BTNFACE, RGB(240, 240, 240)},
                                       {COLOR_BTNTEXT, maroon},
                                       {COLOR_WINDOWTEXT, RGB(0, 0, 0)}});
    AnsweredHighContrast highContrast;
    ChooseAboutFromTheMenu();
    struct Text {
        std::string name;
        HWND control;
        bool ok;
    };
    std::vector<Text> texts;
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        texts.push_back({name, Control(name), false});
    }
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
        texts.push_back({std::string("About ") + name, about_->Control(name), false});
    }
    texts.push_back({"About BitBtn1", Ok(), true});
    // Only what the windows painted of themselves: nothing is redrawn here.
    const auto inks = [&] {
        std::vector<forms::Colour> read;
        for (const Text& text : texts) {
            read.push_back(text.ok ? Measured(OnScreen(text.control), OkCaption()).ink
                                   : Measured(OnScreen(text.control)).ink);
        }
        return read;
    };
    ProcessPendingMessages();
    const std::vector<forms::Colour> before = inks();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_NE(before[i], Rgb(maroon)) << texts[i].name << " before high contrast";
    }

    highContrast.TurnOn(true);
    const std::vector<forms::Colour> on = inks();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(on[i], Rgb(maroon)) << texts[i].name << " in high contrast";
    }

    highContrast.TurnOn(false);
    const std::vector<forms::Colour> off = inks();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(off[i], before[i]) << texts[i].name << " after high contrast";
    }
}

// Whatever the visual style, in high contrast the picture buttons are drawn in
// the system's colours: face, caption and focus. The colours are set apart
// from every style's, and navy would stand out on that face.
TEST_F(ColourScheme, PictureButtonsInHighContrastTakeTheSystemsColours) {
    const ChangedSystemColours scheme(
        {{COLOR_BTNFACE, RGB(255, 255, 192)}, {COLOR_BTNTEXT, RGB(128, 0, 0)}});
    ChooseAboutFromTheMenu();
    RECT client{};
    GetClientRect(Ok(), &client);
    const TPicture picture = TPicture::Load("ok", {37, 36}, ExpectedDpi);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(Ok(), WM_GETFONT, 0, 0));
    const TButtonCaption caption{L"ОК", font, Navy, AtDpi(4)};
    const Pixels drawn = Painted(client.right, client.bottom, [&](HDC dc) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = ODS_FOCUS;
        item.hwndItem = Ok();
        item.hDC = dc;
        item.rcItem = client;
        DrawPictureButton(item, picture, &caption, true);
    });

    const forms::Colour face = Rgb(RGB(255, 255, 192));
    const forms::Colour text = Rgb(RGB(128, 0, 0));
    const TextContrast shown = Measured(drawn, OkCaption());
    EXPECT_EQ(shown.background, face) << shown.Describe();
    EXPECT_EQ(shown.ink, text) << shown.Describe();
    // Across the middle, from the frame inwards: face up to the focus line,
    // which is the text colour.
    const int middle = client.bottom / 2;
    int x = 2;
    while (x < client.right / 2 && (drawn.At(x, middle) & 0xFFFFFF) == face) {
        ++x;
    }
    ASSERT_LT(x, client.right / 2) << "no focus line";
    EXPECT_GT(x, 2) << "no face inside the frame";
    EXPECT_EQ(drawn.At(x, middle) & 0xFFFFFF, text) << "at " << x;
}

}  // namespace
