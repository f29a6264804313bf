// Both windows moved to screens of other densities: each takes its new fonts,
// pictures and icons whole, and gives up the old ones only once no control
// uses them; a change that cannot be made leaves the window as it was.
#include "box_answerer.h"
#include "density_move.h"
#include "gui_objects.h"
#include "import_hook.h"
#include "loader_answers.h"
#include "picture_pixels.h"
#include "program_windows.h"
#include "real_input.h"
#include "window_class.h"

#include "win32/Dpi.h"
#include "win32/NewerWindows.h"
#include "win32/SystemLibrary.h"

#include "support/named_case.h"

#include <cstring>
#include <cwchar>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

HFONT FontOf(HWND control) {
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

LONG FontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(FontOf(control), sizeof font, &font);
    return font.lfHeight;
}

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// What a window's controls draw with and where they stand.
struct ControlState {
    HWND control = nullptr;
    HFONT font = nullptr;
    RECT place{};

    bool operator==(const ControlState& other) const {
        return control == other.control && font == other.font &&
               EqualRect(&place, &other.place) != FALSE;
    }
};

std::vector<ControlState> StateOf(HWND window) {
    std::vector<ControlState> state;
    for (const HWND child : ChildrenOf(window)) {
        state.push_back({child, FontOf(child), PlaceOf(child)});
    }
    return state;
}

// The controls of `window` whose font is no font any more.
std::vector<std::wstring> DrawingWithDeletedFonts(HWND window) {
    std::vector<std::wstring> found;
    for (const HWND control : ControlsWithDeletedFonts(window)) {
        found.push_back(ClassOf(control) + L" " + WindowText(control));
    }
    return found;
}

// Every GDI object that the program deletes while one lives, checked as it
// goes: none may be a font that a control of the watched windows still draws with.
class DeletionWatch {
public:
    explicit DeletionWatch(std::vector<HWND> windows) {
        watching = this;
        windows_ = std::move(windows);
    }
    ~DeletionWatch() { watching = nullptr; }
    DeletionWatch(const DeletionWatch&) = delete;
    DeletionWatch& operator=(const DeletionWatch&) = delete;

    int fontsDeleted() const { return fontsDeleted_; }
    const std::vector<std::wstring>& stillInUse() const { return stillInUse_; }

private:
    static BOOL WINAPI Delete(HGDIOBJ object) {
        if (watching != nullptr && GetObjectType(object) == OBJ_FONT) {
            ++watching->fontsDeleted_;
            for (const HWND window : watching->windows_) {
                for (const HWND child : ChildrenOf(window)) {
                    if (FontOf(child) == object) {
                        watching->stillInUse_.push_back(ClassOf(child) + L" " + WindowText(child));
                    }
                }
            }
        }
        return watching->hook_.Original<BOOL WINAPI(HGDIOBJ)>()(object);
    }

    static inline DeletionWatch* watching = nullptr;
    TImportHook hook_{"gdi32.dll", "DeleteObject", reinterpret_cast<void*>(&Delete)};
    std::vector<HWND> windows_;
    int fontsDeleted_ = 0;
    std::vector<std::wstring> stillInUse_;
};

// The program's pictures are not found while one lives.
class PicturesMissing {
public:
    PicturesMissing() { hooked = this; }
    ~PicturesMissing() { hooked = nullptr; }
    PicturesMissing(const PicturesMissing&) = delete;
    PicturesMissing& operator=(const PicturesMissing&) = delete;

private:
    static HRSRC WINAPI Find(HMODULE module, LPCWSTR name, LPCWSTR type) {
        if (type == MAKEINTRESOURCEW(10)) {  // RT_RCDATA: the pictures
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return nullptr;
        }
        return hooked->hook_.Original<HRSRC WINAPI(HMODULE, LPCWSTR, LPCWSTR)>()(module, name,
                                                                                 type);
    }

    static inline PicturesMissing* hooked = nullptr;
    TImportHook hook_{"kernel32.dll", "FindResourceW", reinterpret_cast<void*>(&Find)};
};

// The `refused`th font that the program makes while one lives cannot be made.
class FontRefused {
public:
    explicit FontRefused(int refused) : refused_(refused) { hooked = this; }
    ~FontRefused() { hooked = nullptr; }
    FontRefused(const FontRefused&) = delete;
    FontRefused& operator=(const FontRefused&) = delete;

    bool refusedOne() const { return made_ >= refused_; }

private:
    static HFONT WINAPI Create(const LOGFONTW* font) {
        if (++hooked->made_ == hooked->refused_) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        return hooked->hook_.Original<HFONT WINAPI(const LOGFONTW*)>()(font);
    }

    static inline FontRefused* hooked = nullptr;
    TImportHook hook_{"gdi32.dll", "CreateFontIndirectW", reinterpret_cast<void*>(&Create)};
    int refused_;
    int made_ = 0;
};

// A density other than the run's, on which both windows still fit the test's
// screen.
UINT OtherDpi() {
    return ExpectedDpi == 96 ? 72 : 120;
}

class DensityChange : public ProgramWindows {
protected:
    HWND Main() const { return form_->Handle(); }
    HWND About() const { return about_->Handle(); }
    void ShowAbout() {
        ChooseAboutFromTheMenu();
        ASSERT_TRUE(IsWindowVisible(About()));
    }
};

TEST_F(DensityChange, GivesTheControlsTheirNewFontsBeforeTheOldOnesGo) {
    ShowAbout();
    const DeletionWatch watch({Main(), About()});
    MoveToDensity(Main(), OtherDpi());
    MoveToDensity(About(), OtherDpi());
    // The fields', headings', status bars', lines' and ОК's fonts all went.
    EXPECT_GE(watch.fontsDeleted(), 6);
    EXPECT_EQ(watch.stillInUse(), std::vector<std::wstring>{});
    EXPECT_EQ(FontHeight(Control("Edit1")), -static_cast<LONG>(24 * OtherDpi() / 96));
    EXPECT_EQ(FontHeight(about_->Control("Label1")), -static_cast<LONG>(15 * OtherDpi() / 96));
}

struct FailedChangeCase {
    std::string name;
    bool about;
};

class FailedDensityChange : public DensityChange,
                            public testing::WithParamInterface<FailedChangeCase> {};

TEST_P(FailedDensityChange, TellsWhyAndLeavesTheWindowAsItWas) {
    ShowAbout();
    const HWND window = GetParam().about ? About() : Main();
    const std::vector<ControlState> before = StateOf(window);
    const SIZE clientBefore = ClientSize(window);
    std::vector<std::wstring> deletedWhileOpen;
    {
        const BoxAnswerer answerer(
            [&](HWND) { deletedWhileOpen = DrawingWithDeletedFonts(window); });
        const PicturesMissing missing;
        MoveToDensity(window, OtherDpi());
        ASSERT_EQ(answerer.seen().boxes, 1);
        EXPECT_NE(answerer.seen().text.find(L"is not in the program"), std::wstring::npos)
            << Utf8Text(answerer.seen().text);
    }
    // While the box was open, the window repainted with fonts that still were.
    EXPECT_EQ(deletedWhileOpen, std::vector<std::wstring>{});
    EXPECT_EQ(DrawingWithDeletedFonts(window), std::vector<std::wstring>{});
    EXPECT_TRUE(StateOf(window) == before) << "the controls' fonts or places changed";
    EXPECT_EQ(ClientSize(window).cx, clientBefore.cx);
    EXPECT_EQ(ClientSize(window).cy, clientBefore.cy);

    // Once the pictures are there again, the change goes through.
    MoveToDensity(window, OtherDpi());
    const SIZE designed = GetParam().about ? SIZE{655, 322} : SIZE{520, 621};
    EXPECT_EQ(ClientSize(window).cx, AtDpi(designed.cx, OtherDpi()));
    EXPECT_EQ(ClientSize(window).cy, AtDpi(designed.cy, OtherDpi()));
}

// The pictures missing, then every font of a change in turn that cannot be
// made: each time the window says why and stays as it was, and holds no GDI
// or USER object more than before; once every font can be made, the change
// goes through.
TEST_P(FailedDensityChange, LeavesNoObjectBehind) {
    ShowAbout();
    const HWND window = GetParam().about ? About() : Main();
    {
        // The first box shown leaves what the system keeps for good.
        const BoxAnswerer answerer;
        const PicturesMissing missing;
        MoveToDensity(window, OtherDpi());
        ASSERT_EQ(answerer.seen().boxes, 1);
    }
    const std::optional<GuiObjects> counted = CountGuiObjects();
    ASSERT_TRUE(counted) << GuiObjectsCountedBy();
    const std::vector<ControlState> before = StateOf(window);
    const SIZE clientBefore = ClientSize(window);
    const auto expectNothingMore = [&] {
        const std::optional<GuiObjects> after = CountGuiObjects();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->gdi, counted->gdi)
            << after->Describe() << ", before " << counted->Describe();
        EXPECT_EQ(after->user, counted->user)
            << after->Describe() << ", before " << counted->Describe();
    };
    {
        SCOPED_TRACE("the pictures missing again");
        const BoxAnswerer answerer;
        const PicturesMissing missing;
        MoveToDensity(window, OtherDpi());
        ASSERT_EQ(answerer.seen().boxes, 1);
        expectNothingMore();
    }
    int refused = 1;
    for (;; ++refused) {
        SCOPED_TRACE(testing::Message() << "font " << refused << " of the change refused");
        const BoxAnswerer answerer;
        bool failed = false;
        {
            const FontRefused refuse(refused);
            MoveToDensity(window, OtherDpi());
            failed = refuse.refusedOne();
        }
        if (!failed) {
            EXPECT_EQ(answerer.seen().boxes, 0) << Utf8Text(answerer.seen().text);
            break;
        }
        ASSERT_EQ(answerer.seen().boxes, 1);
        EXPECT_NE(answerer.seen().text.find(L"cannot be made"), std::wstring::npos)
            << Utf8Text(answerer.seen().text);
        EXPECT_TRUE(StateOf(window) == before) << "the controls' fonts or places changed";
        EXPECT_EQ(ClientSize(window).cx, clientBefore.cx);
        EXPECT_EQ(ClientSize(window).cy, clientBefore.cy);
        EXPECT_EQ(DrawingWithDeletedFonts(window), std::vector<std::wstring>{});
        expectNothingMore();
    }
    // The fields', headings' and status bar's, or the lines', ОК's and status bar's.
    EXPECT_GE(refused, 4) << "fewer fonts made than the window has kinds of text";
    const SIZE designed = GetParam().about ? SIZE{655, 322} : SIZE{520, 621};
    EXPECT_EQ(ClientSize(window).cx, AtDpi(designed.cx, OtherDpi()));
    EXPECT_EQ(ClientSize(window).cy, AtDpi(designed.cy, OtherDpi()));
}

INSTANTIATE_TEST_SUITE_P(Windows, FailedDensityChange,
                         testing::Values(FailedChangeCase{"MainWindow", false},
                                         FailedChangeCase{"AboutWindow", true}),
                         CaseName());

// Where the system's icon sizes for a density are known (Windows 10 and Wine).
SIZE IconSizeAt(int metric, UINT dpi) {
    const auto forDpi = UserFunction<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
    if (forDpi == nullptr) {
        return {0, 0};
    }
    const int size = forDpi(metric, dpi);
    return {size, size};
}

SIZE SizeOf(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) {
        return {0, 0};
    }
    BITMAP bitmap{};
    GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    const SIZE size{bitmap.bmWidth,
                    info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2};
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return size;
}

HICON IconOf(HWND window, WPARAM which) {
    return reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
}

// The icons the program destroys while one lives.
class IconDestructionWatch {
public:
    IconDestructionWatch() { watching = this; }
    ~IconDestructionWatch() { watching = nullptr; }
    IconDestructionWatch(const IconDestructionWatch&) = delete;
    IconDestructionWatch& operator=(const IconDestructionWatch&) = delete;

    bool Destroyed(HICON icon) const { return destroyed_.count(icon) != 0; }

private:
    static BOOL WINAPI Destroy(HICON icon) {
        watching->destroyed_.insert(icon);
        return watching->hook_.Original<BOOL WINAPI(HICON)>()(icon);
    }

    static inline IconDestructionWatch* watching = nullptr;
    TImportHook hook_{"user32.dll", "DestroyIcon", reinterpret_cast<void*>(&Destroy)};
    std::set<HICON> destroyed_;
};

TEST_F(DensityChange, GivesBothWindowsIconsOfTheNewSizesAndDestroysTheOldOnes) {
    if (IconSizeAt(SM_CXICON, 96).cx == 0) {
        GTEST_SKIP() << "the system does not tell its icon sizes for a density";
    }
    ShowAbout();
    for (const UINT dpi : {OtherDpi(), UINT{144}, ExpectedDpi}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        for (const HWND window : {Main(), About()}) {
            const HICON oldBig = IconOf(window, ICON_BIG);
            const HICON oldSmall = IconOf(window, ICON_SMALL);
            const IconDestructionWatch watch;
            MoveToDensity(window, dpi);
            const SIZE big = SizeOf(IconOf(window, ICON_BIG));
            const SIZE small = SizeOf(IconOf(window, ICON_SMALL));
            EXPECT_EQ(big.cx, IconSizeAt(SM_CXICON, dpi).cx);
            EXPECT_EQ(big.cy, IconSizeAt(SM_CXICON, dpi).cy);
            EXPECT_EQ(small.cx, IconSizeAt(SM_CXSMICON, dpi).cx);
            EXPECT_EQ(small.cy, IconSizeAt(SM_CXSMICON, dpi).cy);
            // Its own copies, given up once replaced.
            EXPECT_TRUE(watch.Destroyed(oldBig));
            EXPECT_TRUE(watch.Destroyed(oldSmall));
        }
    }
}

TEST_F(DensityChange, ReloadsThePicturesAndTheStatusBarsFont) {
    const auto parametersForDpi =
        UserFunction<BOOL WINAPI(UINT, UINT, void*, UINT, UINT)>("SystemParametersInfoForDpi");
    ShowAbout();
    // To another density, and back: at 96 dpi from the 1x paintings scaled
    // down, above from the 2x ones.
    for (const UINT dpi : {OtherDpi(), ExpectedDpi}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        MoveToDensity(Main(), dpi);
        MoveToDensity(About(), dpi);
        ExpectPictureCentred(Control("BitBtn1"), dpi > 96 ? L"GENERATE_2X" : L"GENERATE", {32, 28},
                             dpi);
        ExpectPictureCentred(Control("BitBtn2"), dpi > 96 ? L"ORDER_2X" : L"ORDER", {36, 34}, dpi);
        if (parametersForDpi == nullptr) {
            continue;
        }
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        ASSERT_TRUE(parametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi));
        EXPECT_EQ(FontHeight(Control("StatusBar1")), metrics.lfStatusFont.lfHeight);
        EXPECT_EQ(FontHeight(about_->Control("StatusBar1")), metrics.lfStatusFont.lfHeight);
    }
}

struct HiddenCase {
    std::string name;
    bool shownBefore;
};

class ChangeWhileAboutIsHidden : public DensityChange,
                                 public testing::WithParamInterface<HiddenCase> {};

// Moved while hidden, the About window shows itself laid out for its new
// screen, whether it had been shown before or never.
TEST_P(ChangeWhileAboutIsHidden, ShowsItLaidOutForTheNewDensity) {
    if (GetParam().shownBefore) {
        ShowAbout();
        about_->BitBtn1Click();
        ASSERT_FALSE(IsWindowVisible(About()));
    }
    const UINT dpi = OtherDpi();
    MoveToDensity(About(), dpi);
    ShowAbout();
    EXPECT_EQ(ClientSize(About()).cx, AtDpi(655, dpi));
    EXPECT_EQ(ClientSize(About()).cy, AtDpi(322, dpi));
    const RECT ok = PlaceOf(about_->Control("BitBtn1"));
    const RECT designed{AtDpi(536, dpi), AtDpi(241, dpi), AtDpi(536, dpi) + AtDpi(113, dpi),
                        AtDpi(241, dpi) + AtDpi(42, dpi)};
    EXPECT_TRUE(EqualRect(&ok, &designed));
    const RECT line = PlaceOf(about_->Control("Label3"));
    EXPECT_EQ(line.left, AtDpi(277, dpi));
    EXPECT_EQ(line.top, AtDpi(87, dpi));
    EXPECT_EQ(FontHeight(about_->Control("Label3")), -static_cast<LONG>(15 * dpi / 96));
    EXPECT_EQ(FontHeight(about_->Control("BitBtn1")), -static_cast<LONG>(17 * dpi / 96));
    const RECT picture = PlaceOf(about_->Control("Image1"));
    EXPECT_EQ(picture.right - picture.left, AtDpi(250, dpi));
}

INSTANTIATE_TEST_SUITE_P(About, ChangeWhileAboutIsHidden,
                         testing::Values(HiddenCase{"NeverShown", false},
                                         HiddenCase{"ShownAndHidden", true}),
                         CaseName());

// The About picture is not compiled in for screens of 250 % and more: there it
// is drawn from the next painting, at the size the screen asks for.
TEST_F(DensityChange, DrawsTheAboutPictureFromAnotherPaintingWhereItsOwnIsMissing) {
    ASSERT_EQ(FindResourceW(GetModuleHandleW(nullptr), L"ABOUT_3X", MAKEINTRESOURCEW(10)), nullptr);
    ShowAbout();
    SetWindowPos(About(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const UINT dpi = 240;
    const BoxAnswerer answerer;
    MoveToDensity(About(), dpi);
    EXPECT_EQ(answerer.seen().boxes, 0) << Utf8Text(answerer.seen().text);
    const HWND image = about_->Control("Image1");
    const Pixels shown = Shown(image);
    ASSERT_EQ(shown.width, AtDpi(250, dpi));
    ASSERT_EQ(shown.height, AtDpi(269, dpi));
    // Drawn over the whole of it, not left blank.
    const RECT covered = BoundsUnlikeTheFace(shown, {0, 0, shown.width, shown.height});
    EXPECT_LE(covered.left + covered.top, 4);
    EXPECT_GE(covered.right, shown.width - 2);
    EXPECT_GE(covered.bottom, shown.height - 2);
}

// --- the About window built whole or not at all -------------------------------

// A control of the About window cannot be made: the given one of its STATIC
// controls (the picture first, then the lines) is refused while one lives.
class StaticRefused {
public:
    explicit StaticRefused(int refused) : refused_(refused) { hooked = this; }
    ~StaticRefused() { hooked = nullptr; }
    StaticRefused(const StaticRefused&) = delete;
    StaticRefused& operator=(const StaticRefused&) = delete;

private:
    static HWND WINAPI Create(DWORD exStyle, LPCWSTR className, LPCWSTR name, DWORD style, int x,
                              int y, int width, int height, HWND parent, HMENU menu,
                              HINSTANCE instance, LPVOID parameter) {
        const bool isStatic = HIWORD(reinterpret_cast<ULONG_PTR>(className)) != 0 &&
                              _wcsicmp(className, L"STATIC") == 0;
        if (isStatic && ++hooked->made_ == hooked->refused_) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        return hooked->hook_.Original<decltype(Create)>()(exStyle, className, name, style, x, y,
                                                          width, height, parent, menu, instance,
                                                          parameter);
    }

    static inline StaticRefused* hooked = nullptr;
    TImportHook hook_{"user32.dll", "CreateWindowExW", reinterpret_cast<void*>(&Create)};
    int refused_;
    int made_ = 0;
};

TEST_F(DensityChange, AboutWindowIsBuiltWholeOrNotAtAll) {
    {
        const BoxAnswerer answerer;
        const StaticRefused refused(4);  // the third line
        ChooseAboutFromTheMenu();
        EXPECT_EQ(answerer.seen().boxes, 1);
        EXPECT_FALSE(IsWindowVisible(About()));
        // Nothing half-made is left over.
        EXPECT_EQ(ChildrenOf(About()).size(), 0U);
        EXPECT_EQ(about_->Control("BitBtn1"), nullptr);
    }
    // The next showing builds it whole.
    ShowAbout();
    EXPECT_EQ(ChildrenOf(About()).size(), 9U);  // ОК, the picture, six lines, the status bar
    for (const char* name : {"BitBtn1", "Image1", "Label1", "Label2", "Label3", "Label4", "Label5",
                             "Label6", "StatusBar1"}) {
        SCOPED_TRACE(name);
        const HWND control = about_->Control(name);
        ASSERT_TRUE(IsWindow(control));
        const RECT place = PlaceOf(control);
        EXPECT_GT(place.right - place.left, 0);
    }
    const RECT line = PlaceOf(about_->Control("Label6"));
    EXPECT_EQ(line.left, AtDpi(277));
    EXPECT_EQ(line.top, AtDpi(158));
    EXPECT_EQ(GetFocus(), about_->Control("BitBtn1"));
}

// --- the density of a window's screen -----------------------------------------

// Hides functions of a newer Windows from the program, and gives the
// system-wide density as 72 dots per inch, so that the way it finds its
// screen's density shows.
class OlderWindows {
public:
    explicit OlderWindows(const std::vector<std::string>& hidden) {
        for (const std::string& function : hidden) {
            answers_.Missing(function);
        }
        hooked = this;
    }
    ~OlderWindows() { hooked = nullptr; }
    OlderWindows(const OlderWindows&) = delete;
    OlderWindows& operator=(const OlderWindows&) = delete;

    static constexpr int SystemDpi = 72;

private:
    static int WINAPI Caps(HDC dc, int index) {
        if (index == LOGPIXELSX || index == LOGPIXELSY) {
            return SystemDpi;
        }
        return hooked->caps_.Original<int WINAPI(HDC, int)>()(dc, index);
    }

    static inline OlderWindows* hooked = nullptr;
    TLoaderAnswers answers_;
    TImportHook caps_{"gdi32.dll", "GetDeviceCaps", reinterpret_cast<void*>(&Caps)};
};

struct DpiSourceCase {
    std::string name;
    std::vector<std::string> hidden;
    bool fromTheScreen;  // else the whole system's
};

class DensityOfTheScreen : public DensityChange,
                           public testing::WithParamInterface<DpiSourceCase> {};

TEST_P(DensityOfTheScreen, ComesFromTheNewestWayTheSystemHas) {
    const OlderWindows older(GetParam().hidden);
    EXPECT_EQ(DpiOf(Main()),
              GetParam().fromTheScreen ? ExpectedDpi : UINT{OlderWindows::SystemDpi});
}

INSTANTIATE_TEST_SUITE_P(
    Systems, DensityOfTheScreen,
    testing::Values(DpiSourceCase{"Windows10", {}, true},
                    DpiSourceCase{"Windows81", {"GetDpiForWindow"}, true},
                    DpiSourceCase{"Windows7", {"GetDpiForWindow", "GetDpiForMonitor"}, false}),
    CaseName());

}  // namespace
