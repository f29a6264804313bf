// The About window as the program has it: built hidden, handed to the main
// window, shown from the main window's menu.
#include "box_answerer.h"
#include "picture_pixels.h"
#include "program_windows.h"
#include "real_input.h"
#include "screen_reader.h"

#include "win32/MessageLoop.h"
#include "win32/NewerWindows.h"
#include "win32/WideText.h"

#include "resources/maker.h"

#include "support/named_case.h"

#include <commctrl.h>
#include <oleacc.h>
#include <wincodec.h>

#include <string>
#include <vector>

namespace {

// A COLORREF holds red in its lowest byte and blue in its third, so this value is 0x00800000.
// GetTextColor returns the same layout, which lets the two be compared directly.
constexpr COLORREF Navy = RGB(0, 0, 0x80);

// Adds shorthands for the About window to the two windows that the base fixture holds. Control()
// and Text() look in the main window, Part() in the About window. Both windows have a "BitBtn1":
// Control("BitBtn1") is Generate, Part("BitBtn1") is OK.
class AboutWindow : public ProgramWindows {
protected:
    HWND About() const { return about_->Handle(); }
    HWND Part(std::string_view name) const { return about_->Control(name); }
    HWND Ok() const { return Part("BitBtn1"); }
    // The frame's top left corner in screen coordinates, so it can be handed back to SetWindowPos
    // for this top-level window.
    POINT Position() const {
        RECT frame{};
        GetWindowRect(About(), &frame);
        return {frame.left, frame.top};
    }
    // Moves relative to where the window is now. The flags make SetWindowPos ignore the zero size
    // and the null insert-after handle, which would otherwise mean the top of the Z order, and
    // keep the move from activating the window. Pending messages are then handled, so a caller
    // sees the window settled.
    void MoveBy(int dx, int dy) {
        const POINT at = Position();
        SetWindowPos(About(), nullptr, at.x + dx, at.y + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ProcessPendingMessages();
    }
};

// --- showing and hiding ----------------------------------------------------------

TEST_F(AboutWindow, MenuShowsItActiveWithTheFocusOnOk) {
    EXPECT_FALSE(IsWindowVisible(About()));
    ChooseAboutFromTheMenu();
    EXPECT_TRUE(IsWindowVisible(About()));
    EXPECT_EQ(GetForegroundWindow(), About());
    EXPECT_EQ(GetFocus(), Ok());
    EXPECT_NE(GetWindowLongPtrW(About(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    // Modeless: the main window is still there and nothing blocks it.
    EXPECT_TRUE(IsWindowVisible(form_->Handle()));
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    // FindWindowW searches top-level windows only, so a match also shows that the About window is
    // not a child of the main one.
    EXPECT_EQ(FindWindowW(L"TForm3", nullptr), About());
}

TEST_F(AboutWindow, CentredOnItsScreenTheFirstTime) {
    ChooseAboutFromTheMenu();
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the structure's size is filled in first.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(About(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT frame{};
    GetWindowRect(About(), &frame);
    // Compares centres within the work area, which leaves out the taskbar. Whole-number halving
    // drops half pixels: a frame from 100 to 201 has its middle at 150, not 150.5. That is why the
    // check below allows 2 pixels over both axes together.
    const LONG offsetX =
        (frame.left + frame.right) / 2 - (monitor.rcWork.left + monitor.rcWork.right) / 2;
    const LONG offsetY =
        (frame.top + frame.bottom) / 2 - (monitor.rcWork.top + monitor.rcWork.bottom) / 2;
    EXPECT_LE(std::abs(offsetX) + std::abs(offsetY), 2) << offsetX << ", " << offsetY;
}

TEST_F(AboutWindow, MenuAgainKeepsTheOneWindowWhereItIs) {
    // The window stays shown from one pass to the next, so the second pass moves it 10 pixels
    // further from where the first left it. The position to keep is therefore read anew after each
    // move.
    for (const bool mainWindowActiveBetween : {false, true}) {
        SCOPED_TRACE(mainWindowActiveBetween);
        ChooseAboutFromTheMenu();
        MoveBy(10, 10);
        const POINT shownAt = Position();
        if (mainWindowActiveBetween) {
            SetForegroundWindow(form_->Handle());
            ProcessPendingMessages();
            // Without the main window really in front, the second choice from the menu would not
            // show that it brings the About window forward again.
            ASSERT_EQ(GetForegroundWindow(), form_->Handle());
        }
        ChooseAboutFromTheMenu();
        EXPECT_TRUE(IsWindowVisible(About()));
        EXPECT_EQ(WindowsOfClass(L"TForm3"), 1);
        EXPECT_EQ(Position().x, shownAt.x);
        EXPECT_EQ(Position().y, shownAt.y);
        EXPECT_EQ(GetForegroundWindow(), About());
        EXPECT_EQ(GetFocus(), Ok());
    }
}

// One way of hiding the window. The field how holds a value of the enum How, as an int because the
// enum is declared only after this struct.
struct HideCase {
    std::string name;
    int how;
};

// AltF4 has no label of its own in the switch below and is reached through default, so a value
// added here without a case would also press Alt+F4.
enum How { ClickOk, EnterOnOk, KeypadEnterOnOk, SpaceOnOk, AltF4 };

class HidingAbout : public AboutWindow, public testing::WithParamInterface<HideCase> {};

TEST_P(HidingAbout, HidesItAndTheMenuShowsItAgainWhereItWas) {
    ChooseAboutFromTheMenu();
    // The key cases go to whatever has the focus, so a wrong focus ends the test here, before a
    // key is pressed.
    ASSERT_EQ(GetFocus(), Ok());
    // Takes the window off its centred place by different amounts on each axis. If showing it
    // again centred it anew, the position checks at the end would fail.
    MoveBy(37, -23);
    const POINT moved = Position();

    switch (GetParam().how) {
    case ClickOk:
        Click(Ok(), Middle(Ok()));
        break;
    case EnterOnOk:
        PressKey(VK_RETURN);
        break;
    case KeypadEnterOnOk:
        // Both Enter keys have the virtual key VK_RETURN and differ only in the extended-key flag,
        // so the keypad's needs the extra argument.
        PressKey(VK_RETURN, {}, true);
        break;
    case SpaceOnOk:
        PressKey(VK_SPACE);
        break;
    default:
        PressKey(VK_F4, {VK_MENU});
        break;
    }
    EXPECT_FALSE(IsWindowVisible(About()));
    EXPECT_TRUE(IsWindowVisible(form_->Handle()));
    EXPECT_EQ(WindowsOfClass(L"TForm3"), 1);  // hidden, not destroyed

    ChooseAboutFromTheMenu();
    EXPECT_TRUE(IsWindowVisible(About()));
    EXPECT_EQ(Position().x, moved.x);
    EXPECT_EQ(Position().y, moved.y);
    EXPECT_EQ(GetFocus(), Ok());
}

// GoogleTest builds a new fixture for each case, so none inherits a moved or hidden window from
// another. The names become part of the test names and must be unique, made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Ways, HidingAbout,
                         testing::Values(HideCase{"OkClicked", ClickOk},
                                         HideCase{"EnterOnOk", EnterOnOk},
                                         HideCase{"KeypadEnterOnOk", KeypadEnterOnOk},
                                         HideCase{"SpaceOnOk", SpaceOnOk},
                                         HideCase{"AltF4", AltF4}),
                         CaseName());

// Enter, Space and Alt+F4 hide this window, but Escape must not, nor may it take the focus off OK.
TEST_F(AboutWindow, EscapeLeavesItOpen) {
    ChooseAboutFromTheMenu();
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(IsWindowVisible(About()));
    EXPECT_EQ(GetFocus(), Ok());
}

// With a single tab stop, Tab forwards and Shift+Tab backwards both come round to the control they
// started from.
TEST_F(AboutWindow, OkIsItsOnlyTabStop) {
    ChooseAboutFromTheMenu();
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), Ok());
    PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(GetFocus(), Ok());
    EXPECT_TRUE(IsWindowVisible(About()));
}

TEST_F(AboutWindow, CommandsRunWhileItIsShown) {
    // In the main window BitBtn1 generates and BitBtn2 puts the drawn numbers in order. The fields
    // are filled again on each pass, so neither command depends on what the other left.
    for (const char* button : {"BitBtn1", "BitBtn2"}) {
        SCOPED_TRACE(button);
        ChooseAboutFromTheMenu();
        // Typed in descending order, so that sorting has to change every field: value1 goes from 9
        // to 4 and value6 from 4 to 9. Numbers already in order would pass even if the command did
        // nothing.
        const std::vector<std::wstring> typed{L"9", L"8", L"7", L"6", L"5", L"4"};
        for (int c = 1; c <= 6; ++c) {
            SetWindowTextW(Control("value" + std::to_string(c)), typed[c - 1].c_str());
        }
        // The About window covers the buttons on a small screen: pressed as a click would.
        SendMessageW(Control(button), BM_CLICK, 0, 0);
        ProcessPendingMessages();
        if (std::string(button) == "BitBtn1") {
            // Generated, with the hits of the complete drawn combination counted.
            EXPECT_NE(Text("Edit1"), L" -");
            EXPECT_NE(Text("hit1"), L"-");
        } else {
            EXPECT_EQ(DrawnTexts(),
                      (std::vector<std::wstring>{L"4", L"5", L"6", L"7", L"8", L"9"}));
        }
        EXPECT_TRUE(IsWindowVisible(About()));
        EXPECT_EQ(WindowsOfClass(L"TForm3"), 1);
    }
}

TEST_F(AboutWindow, ErrorBoxIsNeverBeneathIt) {
    // Hidden comes first because nothing in the loop hides the About window again once it has been
    // shown.
    for (const bool aboutShown : {false, true}) {
        SCOPED_TRACE(aboutShown);
        if (aboutShown) {
            ChooseAboutFromTheMenu();
        }
        for (int c = 1; c <= 6; ++c) {
            // All six fields are filled, and value3 holds letters, which cannot be read as a
            // number.
            SetWindowTextW(Control("value" + std::to_string(c)), c == 3 ? L"ab" : L"1");
        }
        // Both start as true, so if the callback never ran, the checks that the windows were
        // disabled would fail instead of passing by default.
        bool mainEnabled = true;
        bool aboutEnabled = true;
        // Must exist before the click, since SendMessageW does not return until the box has been
        // answered. The callback notes the windows' state while the box is open, because
        // afterwards both are enabled again.
        const BoxAnswerer answerer([&](HWND) {
            mainEnabled = IsWindowEnabled(form_->Handle());
            aboutEnabled = IsWindowEnabled(About());
        });
        SendMessageW(Control("BitBtn1"), BM_CLICK, 0, 0);
        ProcessPendingMessages();
        ASSERT_EQ(answerer.seen().boxes, 1);
        // Over the window on top, the box belongs to it and is on top itself.
        EXPECT_EQ(answerer.seen().owner, aboutShown ? About() : form_->Handle());
        EXPECT_EQ(answerer.seen().onTop, aboutShown);
        // Every window of the program waits for the box.
        EXPECT_FALSE(mainEnabled);
        if (aboutShown) {
            EXPECT_FALSE(aboutEnabled);
        }
        // IsWindowVisible returns a BOOL, for which any nonzero value means true; the comparison
        // turns it into a bool that can be matched with aboutShown.
        EXPECT_EQ(IsWindowVisible(About()) != FALSE, aboutShown);
        // Both windows must be enabled again once the box is gone, even the About window that was
        // hidden throughout; left disabled, they would take no mouse or keyboard input.
        EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
        EXPECT_TRUE(IsWindowEnabled(About()));
    }
}

// --- the window ----------------------------------------------------------------

TEST_F(AboutWindow, IsAFixedWindowOnTopWithoutSystemMenu) {
    ChooseAboutFromTheMenu();
    EXPECT_EQ(WindowText(About()), L"Про Програму ...");
    RECT client{};
    GetClientRect(About(), &client);
    EXPECT_EQ(client.right, AtDpi(655));
    EXPECT_EQ(client.bottom, AtDpi(322));
    const auto style = GetWindowLongPtrW(About(), GWL_STYLE);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. Testing for nonzero would accept
    // a window with a border and no title bar, so the whole mask is compared.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_EQ(style & WS_SYSMENU, 0);  // and so no close, minimise or maximise button
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    EXPECT_NE(GetWindowLongPtrW(About(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    // A window class may name a system colour in place of a brush, as the colour's index plus one,
    // so that index 0 is not taken for no brush.
    EXPECT_EQ(GetClassLongPtrW(About(), GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
    EXPECT_NE(SendMessageW(About(), WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_EQ(GetMenu(About()), nullptr);
}

TEST_F(AboutWindow, LaysItselfOutAgainOnAScreenOfAnotherDensity) {
    ChooseAboutFromTheMenu();
    // Picks a density that differs from the current one whichever that is: 72 when the tests run
    // at 96, otherwise 96.
    const UINT other = ExpectedDpi == 96 ? 72 : 96;
    SIZE outer{};
    ASSERT_TRUE(
        SendMessageW(About(), WM_GETDPISCALEDSIZE, other, reinterpret_cast<LPARAM>(&outer)));
    RECT suggested{};
    // Keeps the present top left corner and takes the outer size the window has just given for the
    // new density, as the system does when it suggests a rectangle with WM_DPICHANGED.
    GetWindowRect(About(), &suggested);
    suggested.right = suggested.left + outer.cx;
    suggested.bottom = suggested.top + outer.cy;
    SendMessageW(About(), WM_DPICHANGED, MAKEWPARAM(other, other),
                 reinterpret_cast<LPARAM>(&suggested));
    ProcessPendingMessages();
    RECT client{};
    GetClientRect(About(), &client);
    EXPECT_EQ(client.right, AtDpi(655, other));
    EXPECT_EQ(client.bottom, AtDpi(322, other));
    const RECT ok = PlaceOf(Ok());
    EXPECT_EQ(ok.left, AtDpi(536, other));
    EXPECT_EQ(ok.top, AtDpi(241, other));
    EXPECT_EQ(ok.right - ok.left, AtDpi(113, other));
    const RECT line = PlaceOf(Part("Label3"));
    EXPECT_EQ(line.left, AtDpi(277, other));
    EXPECT_EQ(line.top, AtDpi(87, other));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Part("Label3"), WM_GETFONT, 0, 0)), sizeof font,
               &font);
    // A negative lfHeight gives the height of the characters, not of the whole line cell. At 72
    // the sum is 15 * 72 / 96 = 11 after the fraction is dropped, so -11 is expected. The cast
    // comes before the minus because the arithmetic is unsigned and would wrap.
    EXPECT_EQ(font.lfHeight, -static_cast<LONG>(15 * other / 96));
    EXPECT_EQ(GetFocus(), Ok());
}

TEST_F(AboutWindow, ContentsStandWhereDesignedAndSayWhatTheyShould) {
    ChooseAboutFromTheMenu();
    struct Content {
        const char* name;
        RECT place;  // right and bottom 0: sized to its text
        std::wstring text;
    };
    const Content contents[] = {
        {"Image1", AtDpi(11, 12, 250, 269), L""},
        {"Label1", AtDpi(278, 9, 0, 0), L"Тиволан + Аналізатор для Супер Лото ® "},
        {"Label2", AtDpi(333, 40, 0, 0), WideText(maker::Author)},
        {"Label3", AtDpi(277, 87, 0, 0), WideText(maker::Messenger1)},
        {"Label4", AtDpi(277, 110, 0, 0), WideText(maker::Messenger2)},
        {"Label5", AtDpi(277, 133, 0, 0), WideText(maker::Email)},
        {"Label6", AtDpi(277, 158, 0, 0), WideText(maker::Phone)},
        {"BitBtn1", AtDpi(536, 241, 113, 42), L"ОК"},
    };
    for (const Content& content : contents) {
        SCOPED_TRACE(content.name);
        const HWND part = Part(content.name);
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(IsWindowVisible(part));
        EXPECT_EQ(GetParent(part), About());
        EXPECT_EQ(WindowText(part), content.text);
        const RECT place = PlaceOf(part);
        EXPECT_EQ(place.left, content.place.left);
        EXPECT_EQ(place.top, content.place.top);
        // AtDpi is given left, top, width and height, while the comparison is between edges: at 96
        // dpi OK's right edge is 536 + 113 = 649. An entry of width 0 has no right edge beyond its
        // left one and takes the other branch.
        if (content.place.right > content.place.left) {
            EXPECT_EQ(place.right, content.place.right);
            EXPECT_EQ(place.bottom, content.place.bottom);
        } else {
            // Sized to its text, in its own font.
            const SIZE extent = TextExtent(part, content.text);
            EXPECT_EQ(place.right - place.left, extent.cx);
            EXPECT_EQ(place.bottom - place.top, extent.cy);
        }
    }
    const HWND status = Part("StatusBar1");
    const RECT statusPlace = PlaceOf(status);
    // The top is the scaled window height less the scaled bar height. Scaling 322 - 19 = 303 in
    // one step could round to a different pixel.
    const RECT statusDesigned{0, AtDpi(322) - AtDpi(19), AtDpi(655), AtDpi(322)};
    EXPECT_TRUE(EqualRect(&statusPlace, &statusDesigned));
    // SB_GETTEXTW is not told the buffer's size, so this must have room for the whole notice and
    // its terminating null.
    wchar_t notice[256] = {};
    SendMessageW(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(notice));  // the simple panel
    EXPECT_EQ(std::wstring(notice), WideText(maker::Notice));
}

TEST_F(AboutWindow, LabelsAreClearOfTheOtherControls) {
    ChooseAboutFromTheMenu();
    RECT client{};
    GetClientRect(About(), &client);
    const char* labels[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
    for (const char* name : labels) {
        SCOPED_TRACE(name);
        const RECT label = PlaceOf(Part(name));
        RECT inside{};
        // The intersection equals the label only when the label lies wholly inside the client
        // area; a label cut off at an edge comes out smaller.
        IntersectRect(&inside, &label, &client);
        EXPECT_TRUE(EqualRect(&inside, &label)) << "ends at " << label.right;
        for (const char* other : {"Image1", "BitBtn1", "StatusBar1", "Label1", "Label2", "Label3",
                                  "Label4", "Label5", "Label6"}) {
            // Compared as a std::string, since comparing two const char pointers would compare
            // addresses and not the names.
            if (std::string(other) == name) {
                continue;
            }
            const RECT otherPlace = PlaceOf(Part(other));
            RECT overlap{};
            // Rectangles that merely touch do not intersect, because the right and bottom edges
            // lie outside them. Only a shared pixel fails the check.
            EXPECT_FALSE(IntersectRect(&overlap, &label, &otherPlace)) << other;
        }
    }
}

TEST_F(AboutWindow, LinesAndOkAreInNavyTrebuchet) {
    ChooseAboutFromTheMenu();
    struct Expected {
        const char* name;
        int pixels;
        bool bold;
    };
    const Expected parts[] = {{"Label1", 15, true}, {"Label4", 15, true}, {"BitBtn1", 17, false}};
    for (const Expected& part : parts) {
        SCOPED_TRACE(part.name);
        LOGFONTW font{};
        // WM_GETFONT hands back the font the control is using, not a copy, so it is read here and
        // must not be deleted.
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Part(part.name), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(std::wstring(font.lfFaceName), L"Trebuchet MS");
        EXPECT_EQ(font.lfHeight, -FontPixelsAtDpi(part.pixels));
        EXPECT_EQ(font.lfWeight, part.bold ? FW_BOLD : FW_NORMAL);
    }
    // The colour the window gives its labels' text.
    const HDC dc = CreateCompatibleDC(nullptr);
    // Sends what a label sends its parent before painting. The window sets the text colour on the
    // device context it is given, so a memory one is enough to read the colour back without
    // drawing.
    SendMessageW(About(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(Part("Label2")));
    EXPECT_EQ(GetTextColor(dc), Navy);
    DeleteDC(dc);
}

TEST_F(AboutWindow, PicturesShowAtTheirOwnSizeOksLeftOfItsCaption) {
    if (ExpectedDpi != 96) {
        GTEST_SKIP() << "compared pixel for pixel at the designed density only";
    }
    ChooseAboutFromTheMenu();
    // The picture and the caption centred together, 4 pixels apart.
    const HWND ok = Ok();
    const SIZE caption = TextExtent(ok, L"ОК");
    // The button is 113 by 42 and its picture 37 by 36. With a caption 20 pixels wide, the pair
    // takes 37 + 4 + 20 = 61, so the picture starts at (113 - 61) / 2 = 26 across and (42 - 36) /
    // 2 = 3 down.
    ExpectPictureAt(Shown(ok), CompiledPicture(L"OK"),
                    {(113 - (37 + 4 + caption.cx)) / 2, (42 - 36) / 2});

    // Pixel for pixel, neither scaled nor shifted; its transparent corners
    // show the window's face.
    const RECT image = PlaceOf(Part("Image1"));
    EXPECT_EQ(image.right - image.left, 250);
    EXPECT_EQ(image.bottom - image.top, 269);
    ExpectPictureAt(Shown(About()), CompiledPicture(L"ABOUT"), {11, 12});
}

TEST_F(AboutWindow, ScreenReadersSayWhatItShows) {
    ChooseAboutFromTheMenu();
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix and leaves the rest of the name open.
    EXPECT_EQ(AccessibleNameOf(Part("Image1")).rfind(L"Малюнок: ", 0), 0u);
    EXPECT_EQ(AccessibleNameOf(Part("Label1")), L"Тиволан + Аналізатор для Супер Лото ® ");
    EXPECT_EQ(AccessibleNameOf(Part("Label5")), WideText(maker::Email));
    EXPECT_EQ(AccessibleNameOf(Ok()), L"ОК");
}

// A dialog, not a plain window: NVDA reads a dialog's lines as it opens. The
// main window stays a plain one.
TEST_F(AboutWindow, ReadAsADialogWhoseOkSaysWhatItDoes) {
    ChooseAboutFromTheMenu();
    EXPECT_EQ(AccessibleRoleOf(About()), ROLE_SYSTEM_DIALOG);
    EXPECT_EQ(AccessibleRoleOf(form_->Handle()), ROLE_SYSTEM_CLIENT);
    const std::wstring description = AccessibleDescriptionOf(Ok());
    EXPECT_EQ(description, L"Закриває вікно про програму");
    // A screen reader may speak the name and then the description, so the description must not
    // repeat the caption.
    EXPECT_EQ(description.find(AccessibleNameOf(Ok())), std::wstring::npos);
}

// --- the program's end -----------------------------------------------------------

struct EndCase {
    std::string name;
    bool aboutShown;
};

// Runs the real message loop to its end, with the About window shown and hidden, since a second
// window still open must not keep the program running.
class ClosingTheMainWindow : public AboutWindow, public testing::WithParamInterface<EndCase> {};

TEST_P(ClosingTheMainWindow, EndsTheProgram) {
    if (GetParam().aboutShown) {
        ChooseAboutFromTheMenu();
    }
    // Posted, not sent, so that the close waits in the queue and is handled inside the message
    // loop, as a user's would be.
    PostMessageW(form_->Handle(), WM_CLOSE, 0, 0);
    // Only so that a fault fails the case instead of hanging it.
    const UINT_PTR hang =
        SetTimer(nullptr, 0, 20'000, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(1); });
    // A normal end gives exit code 0. If closing does not end the loop, the timer posts a quit
    // with code 1 after 20 seconds and this check fails.
    EXPECT_EQ(RunMessageLoop(), 0);
    // A timer without a window ignores the id asked for and gets a new one, so the value SetTimer
    // returned is the one to stop.
    KillTimer(nullptr, hang);
    // The form_ object outlives its window, and its handle must be null once the window has been
    // destroyed.
    EXPECT_EQ(form_->Handle(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AboutWindow, ClosingTheMainWindow,
                         testing::Values(EndCase{"AboutShown", true},
                                         EndCase{"AboutHidden", false}),
                         CaseName());

}  // namespace
