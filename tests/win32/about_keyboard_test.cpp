// Where the keyboard goes when the About window hides: back to the main
// window and the control it was in. Left to itself the system activates the
// next window it finds, which may be a tool tip showing by the resting mouse
// (Wine picks that one); the keys typed next would then go nowhere.
#include "program_windows.h"
#include "real_input.h"
#include "window_class.h"

#include <gtest/gtest.h>

namespace {

// Rests the mouse on a control until its tool tip shows; false if it never
// does. The tool tip may be made only once the mouse comes.
bool RestMouseOn(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    for (int wait = 0; wait < 60; ++wait) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        ProcessPendingMessages();
        if (ShownToolTip(GetAncestor(control, GA_ROOT)) != nullptr) {
            return true;
        }
    }
    return false;
}

class AboutKeyboard : public ProgramWindows, public testing::WithParamInterface<bool> {};

TEST_P(AboutKeyboard, GoesBackToTheMainWindowPastAToolTipShowing) {
    const bool byClick = GetParam();
    TypeInto("value3", L"7");
    ASSERT_TRUE(RestMouseOn(Control("BitBtn1"))) << "the Generate button shows no tool tip";
    ChooseAboutFromTheMenu();  // from the keyboard: the mouse stays where it rests
    ASSERT_EQ(GetForegroundWindow(), about_->Handle());
    if (byClick) {
        const HWND ok = about_->Control("BitBtn1");
        RECT place{};
        GetWindowRect(ok, &place);
        ClickOnScreen({place.left + 5, place.top + 5});
    } else {
        PressKey(VK_RETURN);
    }
    ASSERT_FALSE(IsWindowVisible(about_->Handle()));
    EXPECT_EQ(GetForegroundWindow(), form_->Handle());
    EXPECT_EQ(GetFocus(), Control("value3"));
    TypeText(L"5");
    EXPECT_EQ(Text("value3"), L"75");
}

INSTANTIATE_TEST_SUITE_P(HiddenBy, AboutKeyboard, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "AClickOnOk" : "Enter";
                         });

}  // namespace
