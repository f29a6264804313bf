// The main window, as the program builds it: the same table of behaviours as
// the Qt window's tests, driven with real keys and clicks.
#include "box_answerer.h"
#include "command_watch.h"
#include "picture_pixels.h"
#include "program_windows.h"
#include "real_input.h"
#include "screen_reader.h"
#include "system_dpi.h"

#include "forms/main_window.h"
#include "win32/NewerWindows.h"
#include "win32/WideText.h"

#include "resources/maker.h"

#include "support/named_case.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

namespace mw = forms::main_window;

// Compared with the window's text and, in the ConversionError tests, with the caption of the error
// box, so both have to carry the same title.
const std::wstring Title = L"Тиволан для Супер Лото ®";

// The font as the program asked for it, not the one the system found for it; RealisedFont tells
// the latter. A control that was given no font answers WM_GETFONT with null, and the structure
// then stays zeroed, which fails a comparison of face or height.
LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    GetObjectW(handle, sizeof font, &font);
    return font;
}

// The face the system draws a control's font with, and its text metrics.
struct Realised {
    std::wstring face;
    TEXTMETRICW metrics{};
    int charset = 0;
};

// Selects the control's own font into its device context and asks the system what it would really
// draw with. The face can differ from the one in FontOf where the font asked for is not installed,
// so measurements of text have to start from here.
Realised RealisedFont(HWND control) {
    const HDC dc = GetDC(control);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    Realised realised;
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    realised.face = face;
    GetTextMetricsW(dc, &realised.metrics);
    realised.charset = GetTextCharset(dc);
    // The font belongs to the control and is not deleted here; it is only taken out of the device
    // context again before that is released.
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return realised;
}

// The numbers of a grid row, if each of its six texts is one in plain decimal.
std::vector<int> NumbersOf(const std::vector<std::wstring>& texts) {
    std::vector<int> numbers;
    for (const std::wstring& text : texts) {
        try {
            std::size_t used = 0;
            const int number = std::stoi(text, &used);
            // Both checks are needed. "12a" parses as 12 but uses two of three characters; "07" is
            // used whole but would be written "7". A text such as "-" makes stoi throw and is left
            // out as well, so callers learn of a bad text by getting fewer numbers than texts.
            if (used == text.size() && std::to_wstring(number) == text) {
                numbers.push_back(number);
            }
        } catch (const std::exception&) {
        }
    }
    return numbers;
}

using MainWindow = ProgramWindows;

// --- start-up ------------------------------------------------------------------

TEST_F(MainWindow, EveryFieldStartsWithItsTextAndIsEditable) {
    for (const std::string& name : FieldNames()) {
        SCOPED_TRACE(name);
        const HWND field = Control(name);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(ClassOf(field), L"Edit");
        // The grid is numbered row by row, six to a row, so the first column is Edit1, Edit7 and
        // on to Edit55, the numbers that leave 1 when divided by 6. The test of the prefix comes
        // first because "hit1" has nothing after its fourth character and stoi would throw.
        const bool firstColumn = name.starts_with("Edit") && std::stoi(name.substr(4)) % 6 == 1;
        EXPECT_EQ(WindowText(field), firstColumn ? L" -" : L"-");
        EXPECT_EQ(GetWindowLongPtrW(field, GWL_STYLE) & ES_READONLY, 0);
        EXPECT_TRUE(IsWindowEnabled(field));
    }
}

// The selection covers the single character of "-", so the first digit typed replaces it: the
// field reads "7", not "7-" or "-7".
TEST_F(MainWindow, StartsWithTheMinusOfValue1Selected) {
    EXPECT_EQ(GetFocus(), Control("value1"));
    EXPECT_EQ(Selection("value1"), (std::pair<DWORD, DWORD>{0, 1}));
    TypeText(L"7");
    EXPECT_EQ(Text("value1"), L"7");
}

// --- the window ----------------------------------------------------------------

TEST_F(MainWindow, ScreenHasTheDensityOfTheRun) {
    // The other tests scale the designed places by the density of the run. If the screen has
    // another one, this test says so, where the others would just report wrong sizes.
    EXPECT_EQ(SystemDpiOf(form_->Handle()), ExpectedDpi);
}

TEST_F(MainWindow, IsAFixedWindowWithCloseAndMinimise) {
    const HWND window = form_->Handle();
    EXPECT_EQ(ClassOf(window), L"TForm1");
    // Looked up by class alone, as a top-level window, so the class name itself has to lead to
    // this window.
    EXPECT_EQ(FindWindowW(L"TForm1", nullptr), window);
    EXPECT_EQ(WindowText(window), Title);
    const auto style = GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_EQ(style & WS_THICKFRAME, 0) << "resizable";
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0);
    EXPECT_NE(style & WS_MINIMIZEBOX, 0);
    EXPECT_NE(style & WS_SYSMENU, 0);
    // WS_CAPTION is made of two bits, the border and the dialog frame, so the test is for both of
    // them and not merely for a value other than 0.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);

    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and the height.
    EXPECT_EQ(client.right, AtDpi(520));
    EXPECT_EQ(client.bottom, AtDpi(621));

    // Background in the colour of a button's face.
    EXPECT_EQ(GetClassLongPtrW(window, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
    EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(MainWindow, NeitherMaximisesNorResizesFromItsSystemMenu) {
    const HWND window = form_->Handle();
    RECT before{};
    GetWindowRect(window, &before);
    // Sent straight to the window, past the system menu, so that a greyed or absent menu item is
    // not what stops it: the window itself has to stay as large as it was.
    SendMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ProcessPendingMessages();
    RECT after{};
    GetWindowRect(window, &after);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    EXPECT_FALSE(IsZoomed(window));
}

TEST_F(MainWindow, StatusBarShowsTheNoticeAlongTheBottom) {
    const HWND status = Control("StatusBar1");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(ClassOf(status), L"msctls_statusbar32");
    const RECT place = PlaceOf(status);
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.right, AtDpi(520));
    EXPECT_EQ(place.bottom, AtDpi(621));
    // Together with the bottom edge at 621 this puts the top of the bar at 602 in the design.
    EXPECT_EQ(place.bottom - place.top, AtDpi(19));
    EXPECT_EQ(GetWindowLongPtrW(status, GWL_STYLE) & SBARS_SIZEGRIP, 0);
    EXPECT_TRUE(SendMessageW(status, SB_ISSIMPLE, 0, 0));
    // SB_GETTEXTW is told no length and writes the whole text, so the buffer has to be longer than
    // the notice with its closing null.
    wchar_t notice[256] = {};
    SendMessageW(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(notice));  // the simple panel
    EXPECT_EQ(std::wstring(notice), WideText(maker::Notice));
}

TEST_F(MainWindow, CentredOnItsScreenThenLeftWhereItWas) {
    const HWND window = form_->Handle();
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is filled in before the call.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT frame{};
    GetWindowRect(window, &frame);
    // The middle of the window less the middle of the work area, which leaves out the taskbar.
    // Halving whole pixels can put either middle off by one, hence the tolerance of 2 for both
    // directions together.
    const LONG offsetX =
        (frame.left + frame.right) / 2 - (monitor.rcWork.left + monitor.rcWork.right) / 2;
    const LONG offsetY =
        (frame.top + frame.bottom) / 2 - (monitor.rcWork.top + monitor.rcWork.bottom) / 2;
    EXPECT_LE(std::abs(offsetX) + std::abs(offsetY), 2) << offsetX << ", " << offsetY;

    // Moved, hidden and shown again: the second Show must not centre the window once more, so it
    // is looked for 40 to the right and 30 below its first place.
    SetWindowPos(window, nullptr, frame.left + 40, frame.top + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(window, SW_HIDE);
    form_->Show();
    ProcessPendingMessages();
    RECT moved{};
    GetWindowRect(window, &moved);
    EXPECT_EQ(moved.left, frame.left + 40);
    EXPECT_EQ(moved.top, frame.top + 30);
}

TEST_F(MainWindow, MenuHasOneItemWithoutSubmenu) {
    const HMENU menu = GetMenu(form_->Handle());
    // An assertion that ends the test, since the calls that follow have nothing to ask without a
    // menu.
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 1);
    wchar_t text[64] = {};
    GetMenuStringW(menu, 0, text, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"Про програму ...");
    EXPECT_EQ(GetSubMenu(menu, 0), nullptr);
}

// Every control at its designed place; a field as high as its font's text plus 6.
TEST_F(MainWindow, ControlsStandWhereDesigned) {
    // Places in the design at 96 dpi. The columns are 56 apart, and the drawn fields under them
    // stand one further right than the grid's, 16 under 15, so they have a table of their own.
    const int lefts[] = {15, 71, 127, 183, 239, 295};
    const int tops[] = {34, 82, 131, 179, 227, 275, 323, 371, 419, 467};
    const int drawnLefts[] = {16, 72, 128, 184, 240, 296};
    // The height depends on the font the system really found, so it is measured and not written
    // down; only the 6 added to it is scaled from the design.
    const int fieldHeight = RealisedFont(Control("Edit1")).metrics.tmHeight + AtDpi(6);
    const auto expectField = [&](const std::string& name, int left, int top) {
        SCOPED_TRACE(name);
        const RECT place = PlaceOf(Control(name));
        EXPECT_EQ(place.left, AtDpi(left));
        EXPECT_EQ(place.top, AtDpi(top));
        EXPECT_EQ(place.right - place.left, AtDpi(35));
        EXPECT_EQ(place.bottom - place.top, fieldHeight);
        EXPECT_TRUE(IsWindowVisible(Control(name)));
    };
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 6; ++c) {
            expectField(EditName(r, c), lefts[c - 1], tops[r - 1]);
        }
        // The hit field stands 2 higher than the six fields of its row: 32 beside 34 in the first
        // row.
        expectField("hit" + std::to_string(r), 382, tops[r - 1] - 2);
    }
    for (int c = 1; c <= 6; ++c) {
        expectField("value" + std::to_string(c), drawnLefts[c - 1], 547);
    }
    const RECT generate = PlaceOf(Control("BitBtn1"));
    const RECT generateDesigned = AtDpi(440, 452, 54, 54);
    EXPECT_TRUE(EqualRect(&generate, &generateDesigned));
    const RECT order = PlaceOf(Control("BitBtn2"));
    const RECT orderDesigned = AtDpi(439, 542, 55, 49);
    EXPECT_TRUE(EqualRect(&order, &orderDesigned));
}

// Moved to a screen of another density, the window lays itself out again for
// it, keeping where the system puts it. From 96 dpi to a lower density, so
// that the window still fits the test's screen; from 144 to 96.
TEST_F(MainWindow, LaysItselfOutAgainOnAScreenOfAnotherDensity) {
    const UINT other = ExpectedDpi == 96 ? 72 : 96;
    const HWND window = form_->Handle();
    SIZE outer{};
    // Asked first, as the system does before it sends WM_DPICHANGED: the answer gives the size of
    // the rectangle that the window is then told to take.
    ASSERT_TRUE(SendMessageW(window, WM_GETDPISCALEDSIZE, other, reinterpret_cast<LPARAM>(&outer)));
    RECT suggested{};
    GetWindowRect(window, &suggested);
    // Shifted a little, so that a window which resized itself without taking the suggested place
    // would be caught.
    suggested.left += 8;
    suggested.top += 6;
    suggested.right = suggested.left + outer.cx;
    suggested.bottom = suggested.top + outer.cy;
    // The density goes in both halves of wParam, for the two directions, which are equal; the
    // rectangle only has to live until SendMessageW returns.
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(other, other),
                 reinterpret_cast<LPARAM>(&suggested));
    ProcessPendingMessages();

    RECT frame{};
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.left, suggested.left);
    EXPECT_EQ(frame.top, suggested.top);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, AtDpi(520, other));
    EXPECT_EQ(client.bottom, AtDpi(621, other));
    // One control of each kind is enough here: the last drawn field for places and widths, a
    // button for a whole rectangle, the status bar for the bottom edge.
    const RECT value6 = PlaceOf(Control("value6"));
    EXPECT_EQ(value6.left, AtDpi(296, other));
    EXPECT_EQ(value6.top, AtDpi(547, other));
    EXPECT_EQ(value6.right - value6.left, AtDpi(35, other));
    const RECT generate = PlaceOf(Control("BitBtn1"));
    const RECT generateDesigned{AtDpi(440, other), AtDpi(452, other),
                                AtDpi(440, other) + AtDpi(54, other),
                                AtDpi(452, other) + AtDpi(54, other)};
    EXPECT_TRUE(EqualRect(&generate, &generateDesigned));
    const RECT status = PlaceOf(Control("StatusBar1"));
    EXPECT_EQ(status.bottom - status.top, AtDpi(19, other));
    EXPECT_EQ(status.bottom, AtDpi(621, other));
    // A negative height asks for the height of the characters. The division drops the fraction: at
    // 72 dpi the field's 24 becomes 18 and the label's 11 becomes 8, from 8.25. The cast comes
    // before the minus, as the density is unsigned and the negated product would wrap.
    EXPECT_EQ(FontOf(Control("Edit1")).lfHeight, -static_cast<LONG>(24 * other / 96));
    EXPECT_EQ(FontOf(Control("Label1")).lfHeight, -static_cast<LONG>(11 * other / 96));
    // The texts and the keyboard are where they were.
    EXPECT_EQ(GetFocus(), Control("value1"));
    EXPECT_EQ(Text("Edit1"), L" -");
}

TEST_F(MainWindow, FieldsUseComicSansBoldInCyrillic) {
    // One field from each of the three groups: the grid, the hits and the drawn combination.
    for (const char* name : {"Edit1", "hit10", "value6"}) {
        SCOPED_TRACE(name);
        const LOGFONTW font = FontOf(Control(name));
        EXPECT_EQ(std::wstring(font.lfFaceName), L"Comic Sans MS");
        // The font that was asked for is compared first, face, height, weight and character set;
        // what the system made of it is looked at separately at the end.
        EXPECT_EQ(font.lfHeight, -FontPixelsAtDpi(24));
        EXPECT_EQ(font.lfWeight, FW_BOLD);
        EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
        // The font drawn can show Ukrainian: Comic Sans MS itself where it is
        // installed, else a stand-in that has Cyrillic (under Wine, whose
        // Comic Neue has none, a sans serif).
        EXPECT_EQ(RealisedFont(Control(name)).charset, RUSSIAN_CHARSET);
    }
}

// A thin single-line border, not the sunken 3-D one: one ring of a colour of
// its own around the field's white.
TEST_F(MainWindow, FieldsHaveAThinSingleLineBorder) {
    for (const char* name : {"Edit1", "hit10", "value6"}) {
        SCOPED_TRACE(name);
        const HWND field = Control(name);
        EXPECT_EQ(GetWindowLongPtrW(field, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
        SetWindowTextW(field, L"");  // nothing but the border and the background
        const Pixels shown = Shown(field);
        // With fewer pixels the ring and the inside could not be told apart by the places read
        // below.
        ASSERT_GT(shown.width, 4);
        // The corner stands for the border's colour and the middle for the background; the loops
        // then compare with these two, so no particular colour is required, just two that differ.
        const std::uint32_t ring = shown.At(0, 0);
        const std::uint32_t inside = shown.At(shown.width / 2, shown.height / 2);
        EXPECT_NE(ring, inside);
        for (int x = 0; x < shown.width; ++x) {
            EXPECT_EQ(shown.At(x, 0), ring) << x;
            EXPECT_EQ(shown.At(x, shown.height - 1), ring) << x;
            // The second row belongs to the inside except at its two ends, which are still the
            // ring's left and right sides.
            if (x > 0 && x < shown.width - 1) {
                EXPECT_EQ(shown.At(x, 1), inside) << x;
            }
        }
        // Starts at 1 and stops one short because the top and bottom rows have been compared
        // already. The second column has to be inside again, which a border two pixels thick would
        // fail.
        for (int y = 1; y < shown.height - 1; ++y) {
            EXPECT_EQ(shown.At(0, y), ring) << y;
            EXPECT_EQ(shown.At(1, y), inside) << y;
        }
    }
}

TEST_F(MainWindow, NumbersFitInAField) {
    for (const char* name : {"Edit1", "hit1", "value1"}) {
        // Two digits, the numbers with a minus and the text the first column starts with; the
        // trace gives the length of a text, not the text, as that is wide.
        for (const wchar_t* text : {L"54", L"-1", L"10", L"48", L" -"}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(std::wstring(text).size()));
            const HWND field = Control(name);
            RECT room{};
            GetClientRect(field, &room);
            // EM_GETMARGINS packs both margins into one value, the left in the low word and the
            // right in the high word. Text is drawn between them, so both come off the client
            // width.
            const auto margins = static_cast<DWORD>(SendMessageW(field, EM_GETMARGINS, 0, 0));
            const int width = room.right - LOWORD(margins) - HIWORD(margins);
            const SIZE extent = TextExtent(field, text);
            EXPECT_LE(extent.cx, width);
            EXPECT_LE(extent.cy, room.bottom);
        }
    }
}

TEST_F(MainWindow, HeadingsStandOverTheirColumns) {
    struct Heading {
        const char* name;
        POINT at;
        std::wstring text;
    };
    // Places at 96 dpi. The rulers are unequal by design, 40 hyphens before the words and 39 after
    // them in the first heading, 35 and 36 in the last, so the text is compared in full.
    const Heading headings[] = {
        {"Label2",
         {12, 11},
         std::wstring(40, L'-') + L" Авто комбінації " + std::wstring(39, L'-')},
        {"Label3", {344, 11}, L"---- К-ть попадань ----"},
        {"Label1",
         {11, 523},
         std::wstring(35, L'-') + L" Випавша комбінація " + std::wstring(36, L'-')},
    };
    for (const Heading& heading : headings) {
        SCOPED_TRACE(heading.name);
        const HWND label = Control(heading.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(WindowText(label), heading.text);
        const RECT place = PlaceOf(label);
        EXPECT_EQ(place.left, AtDpi(heading.at.x));
        EXPECT_EQ(place.top, AtDpi(heading.at.y));
        EXPECT_EQ(place.bottom - place.top, AtDpi(13));
        const LOGFONTW font = FontOf(label);
        EXPECT_EQ(std::wstring(font.lfFaceName), L"MS Sans Serif");
        EXPECT_EQ(font.lfHeight, -FontPixelsAtDpi(11));
        // Sized to the text: all of it shows, on one line.
        const SIZE extent = TextExtent(label, heading.text);
        EXPECT_LE(extent.cx, place.right - place.left);
        EXPECT_LE(extent.cy, place.bottom - place.top);
    }
    const RECT grid = PlaceOf(Control("Label2"));
    const RECT hits = PlaceOf(Control("Label3"));
    const RECT drawn = PlaceOf(Control("Label1"));
    // The labels are as wide as their texts, and the width of a text depends on the font found. So
    // it is checked that none runs into its neighbour: the grid's heading ends before that of the
    // hits, which ends within the window, and the lower one ends before the Order button.
    EXPECT_LT(grid.right, hits.left);
    EXPECT_LE(hits.right, AtDpi(520));
    EXPECT_LT(drawn.right, PlaceOf(Control("BitBtn2")).left);
}

TEST_F(MainWindow, ScreenReadersSayWhatEachControlIs) {
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 6; ++c) {
            // The names count rows and columns from 1, as EditName does: Edit1 is row 1, number 1,
            // and Edit60 is row 10, number 6.
            EXPECT_EQ(AccessibleNameOf(Control(EditName(r, c))),
                      L"Ряд " + std::to_wstring(r) + L", число " + std::to_wstring(c));
        }
        EXPECT_EQ(AccessibleNameOf(Control("hit" + std::to_string(r))),
                  L"Попадання, ряд " + std::to_wstring(r));
    }
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(AccessibleNameOf(Control("value" + std::to_string(c))),
                  L"Випавше число " + std::to_wstring(c));
    }
    EXPECT_EQ(AccessibleNameOf(Control("BitBtn1")), L"Згенерувати комбінації");
    EXPECT_EQ(AccessibleNameOf(Control("BitBtn2")), L"Впорядкувати випавшу комбінацію");
}

// The rulers of hyphens still show; a screen reader says the words alone.
TEST_F(MainWindow, HeadingsAreReadWithoutTheirRulers) {
    const std::pair<const char*, std::wstring> headings[] = {
        {"Label2", L"Авто комбінації"},
        {"Label3", L"К-ть попадань"},
        {"Label1", L"Випавша комбінація"},
    };
    for (const auto& [name, words] : headings) {
        SCOPED_TRACE(name);
        // The name told differs from the window's text on purpose, so both are checked: the words
        // without hyphens here, and the hyphens still in the text below.
        EXPECT_EQ(AccessibleNameOf(Control(name)), words);
        EXPECT_NE(Text(name).find(L"----"), std::wstring::npos);
    }
}

// Read after the name: more of what the button does, never the name again.
TEST_F(MainWindow, PictureButtonsSayMoreThanTheirNames) {
    for (const mw::PictureButton* design : {&mw::GenerateButton, &mw::OrderButton}) {
        SCOPED_TRACE(design->name);
        const HWND button = Control(design->name);
        const std::wstring name = AccessibleNameOf(button);
        const std::wstring description = AccessibleDescriptionOf(button);
        // Compared with the design's own text, so a change of wording there needs no change here.
        EXPECT_EQ(description, WideText(std::string(design->accessibleDescription).c_str()));
        // An empty name is found in whatever text it is looked for in, so a button without a name
        // fails here too.
        EXPECT_EQ(description.find(name), std::wstring::npos) << "the name again";
    }
}

// The pictures' transparent parts show the button's face, not black, and the
// pictures sit in the middle of their buttons.
TEST_F(MainWindow, PictureButtonsShowTheirPicturesWithTheirTransparency) {
    if (ExpectedDpi != 96) {
        GTEST_SKIP() << "compared pixel for pixel at the designed density only";
    }
    // The picture is 32 by 28 on a button of 54 by 54, so its corner is at 11, 13.
    ExpectPictureAt(Shown(Control("BitBtn1")), CompiledPicture(L"GENERATE"),
                    {(54 - 32) / 2, (54 - 28) / 2});
    // The picture is 36 by 34 on a button of 55 by 49. The halves are dropped, 9.5 to 9 and 7.5 to
    // 7, so the picture has to stand on the left and upper side of the exact middle.
    ExpectPictureAt(Shown(Control("BitBtn2")), CompiledPicture(L"ORDER"),
                    {(55 - 36) / 2, (49 - 34) / 2});
}

// At any density: each picture drawn at its designed size scaled, in the
// middle of its button.
TEST_F(MainWindow, PicturesScaleWithTheScreen) {
    const bool denser = ExpectedDpi > 96;  // drawn from the 2x painting
    // The size stays the designed one whichever picture is named: the larger painting has to be
    // drawn at the same size on the screen as the smaller one would be.
    ExpectPictureCentred(Control("BitBtn1"), denser ? L"GENERATE_2X" : L"GENERATE", {32, 28},
                         ExpectedDpi);
    ExpectPictureCentred(Control("BitBtn2"), denser ? L"ORDER_2X" : L"ORDER", {36, 34},
                         ExpectedDpi);
}

// --- the keyboard --------------------------------------------------------------

struct TabCase {
    std::string name;
    bool shift;
    // Where the focus has to be after each press, beginning from value1, where the window starts.
    // Eight presses lead back to it, so the round is seen to close.
    std::vector<std::string> visits;
};

class TabOrder : public ProgramWindows, public testing::WithParamInterface<TabCase> {};

TEST_P(TabOrder, VisitsTheDrawnFieldsThenOrderThenGenerate) {
    for (const std::string& expected : GetParam().visits) {
        if (GetParam().shift) {
            PressKey(VK_TAB, {VK_SHIFT});
        } else {
            PressKey(VK_TAB);
        }
        // Ends the test at the first wrong stop, since each press goes on from where the last one
        // led and the rest would fail with it.
        ASSERT_EQ(GetFocus(), Control(expected)) << "expected " << expected;
        if (expected.starts_with("value")) {
            // Typing replaces the whole text.
            EXPECT_EQ(Selection(expected), (std::pair<DWORD, DWORD>{0, 1}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, TabOrder,
                         testing::Values(TabCase{"Tab",
                                                 false,
                                                 {"value2", "value3", "value4", "value5", "value6",
                                                  "BitBtn2", "BitBtn1", "value1"}},
                                         TabCase{"ShiftTab",
                                                 true,
                                                 {"BitBtn1", "BitBtn2", "value6", "value5",
                                                  "value4", "value3", "value2", "value1"}}),
                         CaseName());

TEST_F(MainWindow, GridAndHitFieldsAreNoTabStopsAndTakeAnyLength) {
    for (const std::string& name : FieldNames()) {
        SCOPED_TRACE(name);
        const bool drawn = name.starts_with("value");
        // Both directions are checked: the six drawn fields must be tab stops and the seventy
        // others must not be.
        EXPECT_EQ((GetWindowLongPtrW(Control(name), GWL_STYLE) & WS_TABSTOP) != 0, drawn);
        const auto limit = SendMessageW(Control(name), EM_GETLIMITTEXT, 0, 0);
        if (drawn) {
            EXPECT_EQ(limit, 2);
        } else {
            // 32767 is what the system allows in a single-line field that was given no limit; a
            // larger limit passes as well.
            EXPECT_GE(limit, 32767);
        }
    }
}

struct EnterWalkCase {
    std::string name;
    std::vector<std::wstring> typed;
    std::vector<std::wstring> ordered;
};

class EnterWalk : public ProgramWindows, public testing::WithParamInterface<EnterWalkCase> {};

TEST_P(EnterWalk, MovesOnToOrderWhichThenSortsThem) {
    const auto& c = GetParam();
    for (int column = 1; column <= 6; ++column) {
        const std::string name = "value" + std::to_string(column);
        ASSERT_EQ(GetFocus(), Control(name));
        // Needs no clearing first: a field reached with Enter has its text selected, so the typed
        // text replaces the "-" rather than joining it.
        TypeText(c.typed[static_cast<std::size_t>(column - 1)]);
        PressKey(VK_RETURN);
        EXPECT_EQ(Text(name), c.typed[static_cast<std::size_t>(column - 1)]);
        if (column < 6) {
            const std::string next = "value" + std::to_string(column + 1);
            ASSERT_EQ(GetFocus(), Control(next));
            // The next field has not been typed into yet, so its text is the one character "-".
            EXPECT_EQ(Selection(next), (std::pair<DWORD, DWORD>{0, 1}));
        }
    }
    // Enter in value6 went on to the Order button without pressing it.
    ASSERT_EQ(GetFocus(), Control("BitBtn2"));
    // Had the last Enter pressed the button as well, the numbers would be in order already. The
    // cases typed out of order show this; for OneToSix the two lists are the same.
    EXPECT_EQ(DrawnTexts(), c.typed);
    PressKey(VK_RETURN);
    EXPECT_EQ(DrawnTexts(), c.ordered);
    EXPECT_EQ(GetFocus(), Control("BitBtn2"));
}

// Repeats shows that equal numbers are kept, not merged. In PlainDecimal the texts are read as
// numbers and written back plainly: "07" as 7, " 9" as 9, "+4" as 4, "$A" as 10 and "x1" as 1,
// with -3 sorted before them all.
INSTANTIATE_TEST_SUITE_P(Combinations, EnterWalk,
                         testing::Values(EnterWalkCase{"OneToSix",
                                                       {L"1", L"2", L"3", L"4", L"5", L"6"},
                                                       {L"1", L"2", L"3", L"4", L"5", L"6"}},
                                         EnterWalkCase{"SixToOne",
                                                       {L"6", L"5", L"4", L"3", L"2", L"1"},
                                                       {L"1", L"2", L"3", L"4", L"5", L"6"}},
                                         EnterWalkCase{"Mixed",
                                                       {L"42", L"7", L"19", L"3", L"54", L"11"},
                                                       {L"3", L"7", L"11", L"19", L"42", L"54"}},
                                         EnterWalkCase{"Repeats",
                                                       {L"5", L"5", L"1", L"5", L"1", L"5"},
                                                       {L"1", L"1", L"5", L"5", L"5", L"5"}},
                                         EnterWalkCase{"PlainDecimal",
                                                       {L"07", L" 9", L"+4", L"$A", L"-3", L"x1"},
                                                       {L"-3", L"1", L"4", L"7", L"9", L"10"}}),
                         CaseName());

TEST_F(MainWindow, KeypadEnterMovesOnToo) {
    // Enter is the reverse of the arrows: the keypad's is the extended key, the main one is not,
    // hence the true.
    PressKey(VK_RETURN, {}, true);
    EXPECT_EQ(GetFocus(), Control("value2"));
}

TEST_F(MainWindow, TwoCharactersAtMostInADrawnFieldAndNoneRefused) {
    // The field's limit of two characters drops the 3 and the 4. Letters and a blank are taken as
    // they are; it is the commands that complain about them later, as the ConversionError cases
    // show.
    TypeText(L"1234");
    EXPECT_EQ(Text("value1"), L"12");
    TypeInto("value2", L"Жx");
    EXPECT_EQ(Text("value2"), L"Жx");
    TypeInto("value3", L" ");
    EXPECT_EQ(Text("value3"), L" ");
}

TEST_F(MainWindow, EnterInAFieldPressesNoButton) {
    for (const char* name : {"Edit5", "hit2", "value6"}) {
        SCOPED_TRACE(name);
        // Typed in falling order, so that Order would visibly turn them round if it were pressed,
        // while Generate would change the grid. Comparing the texts before and after thus tells of
        // either button.
        TypeDrawn({L"9", L"8", L"7", L"6", L"5", L"4"});
        // A real click brings the focus into the field, also for the grid and hit fields, which
        // Tab does not reach.
        Click(Control(name), Middle(Control(name)));
        const auto before = AllTexts();
        PressKey(VK_RETURN);
        EXPECT_EQ(AllTexts(), before);
    }
}

struct ButtonKeyCase {
    std::string name;
    std::string button;
    WORD key;
    // True only for the keypad's Enter; the main Enter and the space bar are sent as ordinary
    // keys.
    bool extended;
};

class ButtonKeys : public ProgramWindows, public testing::WithParamInterface<ButtonKeyCase> {};

TEST_P(ButtonKeys, PressAFocusedButton) {
    const auto& c = GetParam();
    TypeDrawn({L"9", L"8", L"7", L"6", L"5", L"4"});
    SetFocus(Control(c.button));
    PressKey(c.key, {}, c.extended);
    // What each button must do and what it must leave alone: Generate fills the grid but keeps the
    // falling order of the drawn numbers, Order sorts them but leaves the grid at its first text.
    if (c.button == "BitBtn1") {
        EXPECT_NE(Text("Edit1"), L" -");  // generated
        EXPECT_EQ(DrawnTexts(), (std::vector<std::wstring>{L"9", L"8", L"7", L"6", L"5", L"4"}));
    } else {
        EXPECT_EQ(Text("Edit1"), L" -");
        EXPECT_EQ(DrawnTexts(), (std::vector<std::wstring>{L"4", L"5", L"6", L"7", L"8", L"9"}));
    }
    // A press must not move the focus, so that the same key can be used again.
    EXPECT_EQ(GetFocus(), Control(c.button));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonKeys,
    testing::Values(ButtonKeyCase{"GenerateEnter", "BitBtn1", VK_RETURN, false},
                    ButtonKeyCase{"GenerateKeypadEnter", "BitBtn1", VK_RETURN, true},
                    ButtonKeyCase{"GenerateSpace", "BitBtn1", VK_SPACE, false},
                    ButtonKeyCase{"OrderEnter", "BitBtn2", VK_RETURN, false},
                    ButtonKeyCase{"OrderKeypadEnter", "BitBtn2", VK_RETURN, true},
                    ButtonKeyCase{"OrderSpace", "BitBtn2", VK_SPACE, false}),
    CaseName());

struct ArrowCase {
    std::string name;
    std::string from;
    WORD key;
    WORD modifier;  // 0 for none
    bool keypad;    // the keypad's arrow rather than the cursor block's
    std::string to;
};

class ArrowWalk : public ProgramWindows, public testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowWalk, MovesTheFocusAlongTheBoard) {
    const auto& c = GetParam();
    // Called directly, without a click. The drawn fields still hold "-", so the combination is
    // incomplete and the hits stay "-" while the grid gets numbers.
    form_->BitBtn1Click();  // numbers to walk over
    ProcessPendingMessages();
    const HWND start = Control(c.from);
    SetFocus(start);
    // Setting the focus from here does not select the text as Tab would. It matters for Left and
    // Right, which first move the caret within a text, as the test of Edit2 below shows.
    SendMessageW(start, EM_SETSEL, 0, -1);  // as when reached with Tab
    const auto before = AllTexts();
    // The cursor block's arrows are extended keys, the keypad's are not.
    if (c.modifier != 0) {
        PressKey(c.key, {c.modifier}, !c.keypad);
    } else {
        PressKey(c.key, {}, !c.keypad);
    }
    ASSERT_EQ(GetFocus(), Control(c.to)) << "expected " << c.to;
    EXPECT_EQ(AllTexts(), before);
    // Where the focus stays, the key may rightly have changed the selection, as Shift and Right
    // does, so the selection is compared only after a move.
    if (c.to != c.from) {
        // As after Tab: the whole text selected, read out whole.
        const auto length = static_cast<DWORD>(Text(c.to).size());
        EXPECT_EQ(Selection(c.to), (std::pair<DWORD, DWORD>{0, length}));
    }
}

// A grid field's number is six times the rows above it plus its column. Up from value3 therefore
// leads to row 10, column 3, which is 9 * 6 + 3 = 57; Edit14 is row 3, column 2, with Edit8 above
// it; Edit12 ends row 2, so Right leads to hit2.
INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowWalk,
    testing::Values(
        ArrowCase{"UpFromADrawnFieldIntoTheGrid", "value3", VK_UP, 0, false, "Edit57"},
        ArrowCase{"KeypadUpToo", "value6", VK_UP, 0, true, "Edit60"},
        ArrowCase{"DownFromTheLastRowToTheDrawnField", "Edit57", VK_DOWN, 0, false, "value3"},
        ArrowCase{"UpAColumn", "Edit14", VK_UP, 0, false, "Edit8"},
        ArrowCase{"RightFromTheLastNumberToItsHits", "Edit12", VK_RIGHT, 0, false, "hit2"},
        ArrowCase{"LeftFromTheHitsToTheLastNumber", "hit2", VK_LEFT, 0, false, "Edit12"},
        ArrowCase{"DownTheHitColumn", "hit2", VK_DOWN, 0, false, "hit3"},
        ArrowCase{"NothingAboveTheFirstRow", "Edit3", VK_UP, 0, false, "Edit3"},
        ArrowCase{"NothingRightOfTheHits", "hit5", VK_RIGHT, 0, false, "hit5"},
        ArrowCase{"NothingLeftOfTheFirstColumn", "Edit7", VK_LEFT, 0, false, "Edit7"},
        ArrowCase{"NothingUnderTheDrawnFields", "value1", VK_DOWN, 0, false, "value1"},
        ArrowCase{"RightTypesOnInADrawnField", "value2", VK_RIGHT, 0, false, "value2"},
        ArrowCase{"ShiftRightSelects", "Edit2", VK_RIGHT, VK_SHIFT, false, "Edit2"},
        ArrowCase{"CtrlUpIsNoWalk", "Edit8", VK_UP, VK_CONTROL, false, "Edit8"}),
    CaseName());

TEST_F(MainWindow, LeftAndRightLeaveAGridFieldAtTheEndOfItsText) {
    form_->BitBtn1Click();
    ProcessPendingMessages();
    const HWND field = Control("Edit2");
    Click(field, Middle(field));
    SendMessageW(field, EM_SETSEL, 0, 0);  // the caret at the start, nothing selected
    const auto length = static_cast<DWORD>(Text("Edit2").size());
    // One press for each character: with a number of two digits the caret goes to 1 and then to 2,
    // with the focus still in Edit2. Only the press after that, at the end of the text, leaves for
    // Edit3.
    for (DWORD position = 1; position <= length; ++position) {
        PressKey(VK_RIGHT, {}, true);
        ASSERT_EQ(GetFocus(), field);
        EXPECT_EQ(Selection("Edit2"), (std::pair<DWORD, DWORD>{position, position}));
    }
    PressKey(VK_RIGHT, {}, true);
    ASSERT_EQ(GetFocus(), Control("Edit3"));
    // Arriving selected the whole text; the caret is put at the start so that Left has nothing to
    // move over and has to go back to Edit2.
    SendMessageW(Control("Edit3"), EM_SETSEL, 0, 0);
    PressKey(VK_LEFT, {}, true);
    EXPECT_EQ(GetFocus(), field);
}

TEST_F(MainWindow, ArrowsLeaveTheTabOrderAsItWas) {
    SetFocus(Control("value4"));
    PressKey(VK_UP, {}, true);
    // Row 10, column 4, or 9 * 6 + 4, above value4. The grid is no part of the tab order, so after
    // the way back Tab has to go on from value4 as if the detour had not been made.
    ASSERT_EQ(GetFocus(), Control("Edit58"));
    PressKey(VK_DOWN, {}, true);
    ASSERT_EQ(GetFocus(), Control("value4"));
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), Control("value5"));
}

TEST_F(MainWindow, EscapeDoesNothing) {
    for (const char* name : {"value1", "value4", "Edit7", "BitBtn2", "BitBtn1"}) {
        SCOPED_TRACE(name);
        // Filled again for each control and in falling order, so that a button pressed by mistake
        // shows in the texts.
        TypeDrawn({L"9", L"8", L"7", L"6", L"5", L"4"});
        SetFocus(Control(name));
        const auto before = AllTexts();
        PressKey(VK_ESCAPE);
        EXPECT_EQ(AllTexts(), before);
        EXPECT_EQ(GetFocus(), Control(name));
        EXPECT_TRUE(IsWindowVisible(form_->Handle()));
    }
}

// --- the mouse -----------------------------------------------------------------

struct ClickCase {
    std::string name;
    std::string field;
    // True to click near the right edge, behind the text, false to click at the left margin,
    // before it.
    bool clickRight;
    std::wstring typed;
    std::wstring shown;
};

class ClickInAField : public ProgramWindows, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickInAField, PlacesTheCaretWithoutSelecting) {
    const auto& c = GetParam();
    const HWND field = Control(c.field);
    RECT room{};
    GetClientRect(field, &room);
    const auto margins = static_cast<DWORD>(SendMessageW(field, EM_GETMARGINS, 0, 0));
    // Two pixels in from the right edge, so that the click still lands inside the client area; on
    // the left the margin is where the text begins.
    const POINT at{c.clickRight ? room.right - 2 : static_cast<LONG>(LOWORD(margins)),
                   room.bottom / 2};
    Click(field, at);
    ASSERT_EQ(GetFocus(), field);
    const auto [start, end] = Selection(c.field);
    // Start and end are equal when there is just a caret. This also has to hold for value1, which
    // had its text selected when the window opened.
    EXPECT_EQ(start, end) << "nothing selected";
    TypeText(c.typed);
    EXPECT_EQ(WindowText(field), c.shown);
}

// In the drawn fields the "-" takes up one of the two characters, so of "123" one digit goes in,
// before the minus or after it. The grid and hit fields have no such limit and take all four
// digits.
INSTANTIATE_TEST_SUITE_P(
    Fields, ClickInAField,
    testing::Values(ClickCase{"Value3BeforeTheMinus", "value3", false, L"123", L"1-"},
                    ClickCase{"Value3AfterTheMinus", "value3", true, L"123", L"-1"},
                    ClickCase{"Value1WhichHadItsMinusSelected", "value1", true, L"45", L"-4"},
                    ClickCase{"GridFieldTakesAnyLength", "Edit1", true, L"1234", L" -1234"},
                    ClickCase{"HitFieldTakesAnyLength", "hit1", false, L"1234", L"1234-"}),
    CaseName());

// --- the board -----------------------------------------------------------------

TEST_F(MainWindow, EveryFieldIsItsOwnBoardText) {
    for (const std::string& name : FieldNames()) {
        SCOPED_TRACE(name);
        // One field at a time gets a text that no other holds, then the whole board is searched
        // for it. Exactly one name has to come back, so a field joined to a wrong place, to two or
        // to none is found.
        SetWindowTextW(Control(name), L"q");
        const board::TBoard& b = form_->Board();
        std::vector<std::string> changed;
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 6; ++c) {
                if (b.Cells[r][c] == "q") {
                    // The board counts rows and columns from 0, the names from 1.
                    changed.push_back(EditName(r + 1, c + 1));
                }
            }
            if (b.Hits[r] == "q") {
                changed.push_back("hit" + std::to_string(r + 1));
            }
        }
        for (int c = 0; c < 6; ++c) {
            if (b.Drawn[c] == "q") {
                changed.push_back("value" + std::to_string(c + 1));
            }
        }
        EXPECT_EQ(changed, std::vector<std::string>{name});
        // Put back, so that the next round finds its own "q" alone.
        SetWindowTextW(Control(name), L"-");
    }
}

TEST_F(MainWindow, TypingIsInTheBoardAtOnce) {
    TypeText(L"Жу");
    // The board holds UTF-8, while the window's texts are wide.
    EXPECT_EQ(form_->Board().Drawn[0], "Жу");
    Click(Control("Edit8"), Middle(Control("Edit8")));
    PressKey(VK_BACK);
    // Edit8 is row 2, column 2, so it is Cells[1][1] counted from 0. Its "-" is deleted, and an
    // empty text must reach the board as well as a new one.
    EXPECT_EQ(form_->Board().Cells[1][1], "");
}

TEST_F(MainWindow, GenerateFillsTheGridWithOrderedRows) {
    Click(Control("BitBtn1"), Middle(Control("BitBtn1")));
    for (int r = 1; r <= 10; ++r) {
        SCOPED_TRACE(r);
        std::vector<std::wstring> row;
        for (int c = 1; c <= 6; ++c) {
            row.push_back(Text(EditName(r, c)));
        }
        const std::vector<int> numbers = NumbersOf(row);
        // Six numbers means that all six texts were plain decimals, since NumbersOf leaves out the
        // rest; the loop below relies on it.
        ASSERT_EQ(numbers.size(), 6u);
        for (std::size_t c = 0; c < 6; ++c) {
            EXPECT_GE(numbers[c], 1);
            EXPECT_LE(numbers[c], 54);
            if (c > 0) {
                // Strictly rising, so a number repeated within a row fails too.
                EXPECT_LT(numbers[c - 1], numbers[c]);
            }
        }
    }
    // The drawn fields were never typed into, so there is nothing to count hits against and the
    // hit fields keep their first text.
    EXPECT_EQ(HitTexts(), std::vector<std::wstring>(10, L"-"));
    EXPECT_EQ(DrawnTexts(), std::vector<std::wstring>(6, L"-"));
}

TEST_F(MainWindow, GenerateAnswersEveryOneOfQuickClicks) {
    const HWND generate = Control("BitBtn1");
    std::vector<int> notifications;
    // Starts with the grid as it was and gains one copy for each notification of the button, so
    // two clicks make three, and each has to differ from the one before it.
    std::vector<std::vector<std::wstring>> grids{GridTexts()};
    const CommandWatch watch(form_->Handle(), [&](HWND control, int code) {
        if (control == generate) {
            notifications.push_back(code);
            grids.push_back(GridTexts());
        }
    });
    // The system turns the second of two quick clicks into a double click, which a button reports
    // with another code. A command that heard only BN_CLICKED would miss it.
    DoubleClick(generate, Middle(generate));
    // The button reported the second click as a double click, and each ran Generate.
    EXPECT_EQ(notifications, (std::vector<int>{BN_CLICKED, BN_DOUBLECLICKED}));
    ASSERT_EQ(grids.size(), 3u);
    EXPECT_NE(grids[1], grids[0]);
    EXPECT_NE(grids[2], grids[1]);
}

TEST_F(MainWindow, GenerateCountsHitsAgainstTheTypedCombination) {
    const std::vector<std::wstring> drawn{L"1", L"2", L"3", L"4", L"5", L"6"};
    TypeDrawn(drawn);
    // Draw until some row hits at least once, so that the counts are not all 0.
    bool someHit = false;
    // Limited to 50 draws, so that if no row ever hit, the test would fail at the end and not run
    // on for ever.
    for (int attempt = 0; attempt < 50 && !someHit; ++attempt) {
        Click(Control("BitBtn1"), Middle(Control("BitBtn1")));
        for (int r = 1; r <= 10; ++r) {
            std::vector<std::wstring> row;
            for (int c = 1; c <= 6; ++c) {
                row.push_back(Text(EditName(r, c)));
            }
            int expected = 0;
            for (const int number : NumbersOf(row)) {
                // The combination typed is 1 to 6, so a number of the grid is a hit exactly when
                // it is at most 6. A row of 2, 5, 17, 23, 40, 51 counts 2.
                expected += number <= 6 ? 1 : 0;
            }
            EXPECT_EQ(Text("hit" + std::to_string(r)), std::to_wstring(expected));
            someHit = someHit || expected > 0;
        }
    }
    EXPECT_TRUE(someHit);

    // Incomplete again: new rows, the old counts stay.
    const auto hits = HitTexts();
    const auto grid = GridTexts();
    // A "-" in one of the six makes the combination incomplete once more.
    TypeInto("value3", L"-");
    Click(Control("BitBtn1"), Middle(Control("BitBtn1")));
    EXPECT_NE(GridTexts(), grid);
    EXPECT_EQ(HitTexts(), hits);
}

struct ErrorCase {
    std::string name;
    std::vector<std::wstring> drawn;
    std::string button;
    std::wstring message;
    // Generate has set the hits to "0" before it meets the text it cannot read; Order does not
    // touch them, so its cases expect the "-" of the start.
    std::wstring hits;  // every hit field, after the error
};

class ConversionError : public ProgramWindows, public testing::WithParamInterface<ErrorCase> {};

TEST_P(ConversionError, ShowsItsBoxAndLeavesTheFieldsAsTheCommandLeftThem) {
    const auto& c = GetParam();
    TypeDrawn(c.drawn);
    const auto grid = GridTexts();
    std::vector<std::wstring> hitsWhileOpen;
    bool windowsDisabled = false;
    // Runs while the box is open. The texts are copied then, to see that the hits were on the
    // screen before the box came and not after it was closed; the form has to be disabled
    // meanwhile, as the owner of a modal box is.
    const BoxAnswerer answerer([&](HWND) {
        hitsWhileOpen = HitTexts();
        windowsDisabled = !IsWindowEnabled(form_->Handle());
    });
    Click(Control(c.button), Middle(Control(c.button)));

    ASSERT_EQ(answerer.seen().boxes, 1);
    EXPECT_EQ(answerer.seen().text, c.message);
    EXPECT_EQ(answerer.seen().caption, Title);
    EXPECT_TRUE(answerer.seen().stopIcon);
    EXPECT_EQ(answerer.seen().buttons.size(), 1u);
    EXPECT_EQ(answerer.seen().owner, form_->Handle());
    EXPECT_TRUE(windowsDisabled);

    // What was written shows with the message.
    EXPECT_EQ(hitsWhileOpen, std::vector<std::wstring>(10, c.hits));
    EXPECT_EQ(HitTexts(), std::vector<std::wstring>(10, c.hits));
    // A Generate that fails keeps the old rows: the combination is read before new numbers reach
    // the grid.
    EXPECT_EQ(GridTexts(), grid);
    EXPECT_EQ(DrawnTexts(), c.drawn);
    // The program goes on, with the focus where it was.
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    EXPECT_EQ(GetFocus(), Control(c.button));
}

// GenerateFirstFailingNamed has two unreadable texts, "y" in the third field and "x" in the fifth,
// and the message names the earlier. A cleared field is an error and not an incomplete
// combination; that is what "-" stands for, so it appears in none of these cases.
INSTANTIATE_TEST_SUITE_P(Commands, ConversionError,
                         testing::Values(ErrorCase{"GenerateLetters",
                                                   {L"1", L"2", L"3", L"4", L"5", L"ab"},
                                                   "BitBtn1",
                                                   L"'ab' is not a valid integer value.",
                                                   L"0"},
                                         ErrorCase{"GenerateClearedField",
                                                   {L"1", L"", L"3", L"4", L"5", L"6"},
                                                   "BitBtn1",
                                                   L"'' is not a valid integer value.",
                                                   L"0"},
                                         ErrorCase{"GenerateFirstFailingNamed",
                                                   {L"1", L"2", L"y", L"4", L"x", L"6"},
                                                   "BitBtn1",
                                                   L"'y' is not a valid integer value.",
                                                   L"0"},
                                         ErrorCase{"GenerateOutOfRange",
                                                   {L"1", L"2", L"3", L"4", L"5", L"$G"},
                                                   "BitBtn1",
                                                   L"'$G' is not a valid integer value.",
                                                   L"0"},
                                         ErrorCase{"GenerateCyrillic",
                                                   {L"1", L"2", L"3", L"4", L"5", L"Жу"},
                                                   "BitBtn1",
                                                   L"'Жу' is not a valid integer value.",
                                                   L"0"},
                                         ErrorCase{"OrderLetter",
                                                   {L"7", L"x", L"3", L"9", L"1", L"2"},
                                                   "BitBtn2",
                                                   L"'x' is not a valid integer value.",
                                                   L"-"},
                                         ErrorCase{"OrderBlank",
                                                   {L"7", L"8", L"3", L" ", L"1", L"2"},
                                                   "BitBtn2",
                                                   L"' ' is not a valid integer value.",
                                                   L"-"}),
                         CaseName());

TEST_F(MainWindow, IncompleteCombinationShowsNoError) {
    for (const char* button : {"BitBtn1", "BitBtn2"}) {
        SCOPED_TRACE(button);
        // The "x" could not be read as a number, but the "-" makes the combination incomplete, and
        // that has to be found first, so neither command shows a box.
        const std::vector<std::wstring> drawn{L"7", L"x", L"3", L"-", L"1", L"2"};
        TypeDrawn(drawn);
        const BoxAnswerer answerer;
        const auto grid = GridTexts();
        Click(Control(button), Middle(Control(button)));
        EXPECT_EQ(answerer.seen().boxes, 0);
        EXPECT_EQ(DrawnTexts(), drawn);
        EXPECT_EQ(HitTexts(), std::vector<std::wstring>(10, L"-"));
        // The grid must be unchanged exactly when the button was Order: Generate makes new rows
        // even for an incomplete combination.
        EXPECT_EQ(GridTexts() == grid, std::string(button) == "BitBtn2");
    }
}

TEST_F(MainWindow, CommandKeepsTheCaretOfUntouchedFields) {
    const HWND field = Control("value2");
    const auto margins = static_cast<DWORD>(SendMessageW(field, EM_GETMARGINS, 0, 0));
    RECT room{};
    GetClientRect(field, &room);
    Click(field, {static_cast<LONG>(LOWORD(margins)), room.bottom / 2});
    EXPECT_EQ(Selection("value2"), (std::pair<DWORD, DWORD>{0, 0}));
    // Called directly, because a click on the button would take the focus out of value2, and the
    // digit typed afterwards would go elsewhere.
    form_->BitBtn1Click();  // rewrites the grid only
    ProcessPendingMessages();
    EXPECT_EQ(Selection("value2"), (std::pair<DWORD, DWORD>{0, 0}));
    TypeText(L"5");
    // The digit goes in before the "-", where the caret was, which shows that the caret is still
    // there for typing too.
    EXPECT_EQ(Text("value2"), L"5-");
}

TEST_F(MainWindow, CommandPaintsTheChangedFieldsBeforeItReturns) {
    TypeDrawn({L"42", L"7", L"19", L"3", L"54", L"11"});
    // Paints what the typing left over, so that an area found unpainted later comes from the
    // command.
    ProcessPendingMessages();
    for (const char* button : {"BitBtn1", "BitBtn2"}) {
        SCOPED_TRACE(button);
        const auto before = AllTexts();
        // BM_CLICK runs the command within this call, and no messages are handled before the
        // check. A field that waited for its WM_PAINT would still have an area to update.
        SendMessageW(Control(button), BM_CLICK, 0, 0);  // no message handled after it
        // Without a change there would be nothing to paint and the check would prove nothing.
        // Order has something to do here because the numbers were typed out of order and Generate
        // leaves them so.
        ASSERT_NE(AllTexts(), before);
        for (const std::string& name : FieldNames()) {
            EXPECT_FALSE(GetUpdateRect(Control(name), nullptr, FALSE)) << name << " left to paint";
        }
    }
}

// --- what screen readers are told --------------------------------------------

// What a person sees of the window: every shown control of some size, where it
// is and what it says. The fields' texts are left out, the commands' to change.
std::vector<std::wstring> WhatShows(HWND window, const std::vector<HWND>& fields) {
    // The callback is a plain function for the system and cannot capture, so the fields to look
    // for and the lines found travel together through the LPARAM. The object outlives the
    // enumeration, which ends before EnumChildWindows returns.
    struct Seen {
        const std::vector<HWND>& fields;
        std::vector<std::wstring> lines;
    } seen{fields, {}};
    EnumChildWindows(
        window,
        [](HWND control, LPARAM parameter) -> BOOL {
            auto& s = *reinterpret_cast<Seen*>(parameter);
            const RECT place = PlaceOf(control);
            // The enumeration also reaches the children of children, such as the announcement
            // inside the status bar. Hidden or empty controls are skipped, as a person would not
            // see them.
            if (IsWindowVisible(control) && !IsRectEmpty(&place)) {
                const bool field =
                    std::find(s.fields.begin(), s.fields.end(), control) != s.fields.end();
                // One line for each control, its class, its four edges and its text. A field keeps
                // its line with the text left blank, so a field that moved or vanished is still
                // noticed.
                s.lines.push_back(ClassOf(control) + L" " + std::to_wstring(place.left) + L"," +
                                  std::to_wstring(place.top) + L"," + std::to_wstring(place.right) +
                                  L"," + std::to_wstring(place.bottom) + L" " +
                                  (field ? L"" : WindowText(control)));
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen));
    return seen.lines;
}

struct AnnouncementCase {
    std::string name;
    std::vector<std::wstring> drawn;
    std::string button;
};

class Announcement : public ProgramWindows, public testing::WithParamInterface<AnnouncementCase> {
protected:
    // What the command should have said, from the texts the window shows, the
    // hits counted here.
    std::wstring ExpectedAnnouncement(const AnnouncementCase& c) const {
        // Taken from what was typed, not from the window: one "-" among the six makes it
        // incomplete.
        const bool complete = std::find(c.drawn.begin(), c.drawn.end(), L"-") == c.drawn.end();
        const auto listed = [](const std::vector<std::wstring>& texts) {
            std::wstring list;
            for (const std::wstring& text : texts) {
                // Joins the texts with a comma between them, as in "3, 7, 11"; no comma comes
                // before the first.
                list += (list.empty() ? L"" : L", ") + text;
            }
            return list;
        };
        if (c.button == "BitBtn2") {
            // Read from the fields after the command, so this is the order the window shows. Call
            // it only once the command has run.
            return complete ? L"Випавша комбінація за зростанням " + listed(DrawnTexts()) + L"."
                            : L"Випавша комбінація неповна, її не впорядковано.";
        }
        // For an incomplete combination of dashes this is empty and the counts below come to 0;
        // they are then left out of the text.
        const std::vector<int> drawn = NumbersOf(DrawnTexts());
        std::wstring rows;
        int best = 0;
        for (int r = 1; r <= 10; ++r) {
            std::vector<std::wstring> row;
            // From here the name c means the column and hides the case; what is needed of the case
            // is in complete already.
            for (int c = 1; c <= 6; ++c) {
                row.push_back(Text(EditName(r, c)));
            }
            int hits = 0;
            for (const int number : NumbersOf(row)) {
                hits += static_cast<int>(std::count(drawn.begin(), drawn.end(), number));
            }
            best = std::max(best, hits);
            // Begins with a space, so that the rows can be joined to the sentence before them. The
            // number of hits is told only when the combination is complete.
            rows += L" Ряд " + std::to_wstring(r) + L", числа " + listed(row) +
                    (complete ? L", попадань " + std::to_wstring(hits) : L"") + L".";
        }
        // Put together last, as the best count, which is told before the rows, is known only after
        // all ten of them.
        return L"Нові комбінації." +
               (complete ? L" Найбільше попадань " + std::to_wstring(best) + L"."
                         : std::wstring(L" Попадання не пораховано, випавша комбінація неповна.")) +
               rows;
    }

    std::vector<HWND> Fields() const {
        std::vector<HWND> fields;
        for (const std::string& name : FieldNames()) {
            fields.push_back(Control(name));
        }
        return fields;
    }
};

TEST_P(Announcement, TellsWhatTheCommandDidWithoutShowingIt) {
    const auto& c = GetParam();
    const HWND announcement = Control("Announcement");
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(GetParent(announcement), Control("StatusBar1"));
    TypeDrawn(c.drawn);
    // Taken after the typing and before the first command, so that the comparison at the end
    // covers both runs of it.
    const auto shown = WhatShows(form_->Handle(), Fields());
    const Pixels statusBar = Shown(Control("StatusBar1"));

    // Twice: the same words again are told again.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        // New in each round, so that the events of the first run are not counted in the second.
        // For Order the second run finds the numbers sorted already and has the same words to
        // tell, yet has to raise the event again.
        const WinEventRecorder recorder;
        // Told once the fields show the outcome, so that whoever reads them on
        // hearing it finds them new.
        std::vector<std::vector<std::wstring>> fieldsWhenTold;
        // Declared after the list it writes to, so that the watch is gone before the list is.
        const WinEventWatch watch(EVENT_OBJECT_LIVEREGIONCHANGED,
                                  [&](HWND) { fieldsWhenTold.push_back(AllTexts()); });
        Click(Control(c.button), Middle(Control(c.button)));
        ProcessPendingMessages();
        ASSERT_EQ(fieldsWhenTold.size(), 1u);
        // What the fields held at the moment of telling is what they hold now: nothing was written
        // into them afterwards.
        EXPECT_EQ(fieldsWhenTold[0], AllTexts());

        EXPECT_EQ(AccessibleNameOf(announcement), ExpectedAnnouncement(c));
        const auto told = recorder.Of(EVENT_OBJECT_LIVEREGIONCHANGED, announcement);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].object, OBJID_CLIENT);
        EXPECT_EQ(told[0].child, CHILDID_SELF);
        // Last of the fields' events: a reader that keeps only the latest of
        // a burst keeps it.
        const auto& events = recorder.events();
        // Finds the one announcement of this round; its presence was asserted above, so the loop
        // that follows has a place to start from.
        const auto at = std::find_if(events.begin(), events.end(), [&](const WinEvent& e) {
            return e.event == EVENT_OBJECT_LIVEREGIONCHANGED;
        });
        const auto fields = Fields();
        for (auto later = at; later != events.end(); ++later) {
            EXPECT_EQ(std::find(fields.begin(), fields.end(), later->window), fields.end())
                << "event " << later->event << " of a field after the announcement";
        }
    }

    EXPECT_EQ(WhatShows(form_->Handle(), Fields()), shown);
    const Pixels statusBarAfter = Shown(Control("StatusBar1"));
    // Compared pixel by pixel because the announcement is a child of the status bar, where a text
    // drawn by mistake would show.
    EXPECT_EQ(statusBarAfter.argb, statusBar.argb) << "the status bar changed";
}

// The last case has both an "x" and a "-": it must be told as incomplete, without an error box.
INSTANTIATE_TEST_SUITE_P(
    Commands, Announcement,
    testing::Values(
        AnnouncementCase{
            "GenerateDrawnIncomplete", {L"-", L"-", L"-", L"-", L"-", L"-"}, "BitBtn1"},
        AnnouncementCase{"GenerateDrawnComplete", {L"1", L"2", L"3", L"4", L"5", L"6"}, "BitBtn1"},
        AnnouncementCase{"Order", {L"42", L"7", L"19", L"3", L"54", L"11"}, "BitBtn2"},
        AnnouncementCase{"OrderDrawnIncomplete", {L"7", L"x", L"3", L"-", L"1", L"2"}, "BitBtn2"}),
    CaseName());

TEST_F(MainWindow, AnErrorIsToldByItsBoxAlone) {
    for (const char* button : {"BitBtn1", "BitBtn2"}) {
        SCOPED_TRACE(button);
        // Five numbers and a letter, with no "-" among them: complete, but not readable, so both
        // commands end in an error.
        TypeDrawn({L"1", L"2", L"3", L"4", L"5", L"x"});
        const WinEventRecorder recorder;
        const BoxAnswerer answerer;
        Click(Control(button), Middle(Control(button)));
        ProcessPendingMessages();
        ASSERT_EQ(answerer.seen().boxes, 1);
        EXPECT_TRUE(recorder.Of(EVENT_OBJECT_LIVEREGIONCHANGED, Control("Announcement")).empty());
        // Neither command succeeds in this test, so there has been nothing to announce and the
        // text is still empty. Words set without an event would be found here.
        EXPECT_EQ(WindowText(Control("Announcement")), L"");
    }
}

// --- the About window and the end --------------------------------------------

TEST_F(MainWindow, MenuShowsTheOneAboutWindow) {
    EXPECT_FALSE(about_->IsShown());
    ChooseAboutFromTheMenu();
    EXPECT_TRUE(about_->IsShown());
    ChooseAboutFromTheMenu();  // again: still the one window, still shown
    EXPECT_TRUE(about_->IsShown());
    // Counted by class, to see that the second choice from the menu did not make another window.
    EXPECT_EQ(WindowsOfClass(L"TForm3"), 1);
}

TEST_F(MainWindow, AboutWithoutAnAboutWindowDoesNothing) {
    // A second main window beside the one of the fixture, made without an About window to show.
    TMainWindow alone(nullptr);
    // Counted before and after and not against a fixed number, because the fixture has an About
    // window of its own.
    const int forms = WindowsOfClass(L"TForm3");
    alone.About1Click();
    ProcessPendingMessages();
    EXPECT_EQ(WindowsOfClass(L"TForm3"), forms);
    EXPECT_FALSE(about_->IsShown());
}

}  // namespace
