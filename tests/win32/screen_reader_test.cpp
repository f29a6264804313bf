// What a screen reader reads of the fields and does with the buttons, through
// the controls' accessible objects as a reader in another process gets them.
#include "program_windows.h"
#include "real_input.h"
#include "screen_reader.h"

#include "support/named_case.h"

#include <oleacc.h>

#include <string>
#include <vector>

namespace {

using ScreenReader = ProgramWindows;

TEST_F(ScreenReader, ReadsEveryFieldsTextAsItsValue) {
    form_->BitBtn1Click();  // numbers in the grid
    ProcessPendingMessages();
    // One value outside Latin letters and one empty value, besides the numbers the button put in
    // the grid.
    TypeInto("value2", L"Жу");
    TypeInto("value5", L"");
    for (const std::string& name : FieldNames()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AccessibleValueOf(Control(name)), Text(name));
    }
    // Checked against literals as well, since the loop would also pass if both ways of reading
    // gave the same wrong text.
    EXPECT_EQ(AccessibleValueOf(Control("value2")), L"Жу");
    EXPECT_EQ(AccessibleValueOf(Control("value5")), L"");
}

struct PressCase {
    std::string name;
    std::string button;
};

class PressedByAScreenReader : public ProgramWindows,
                               public testing::WithParamInterface<PressCase> {};

TEST_P(PressedByAScreenReader, RunsItsCommand) {
    const HWND button = Control(GetParam().button);
    EXPECT_EQ(AccessibleRoleOf(button), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_NE(AccessibleDefaultActionOf(button), L"(none)");
    // Typed out of order, so that sorting them shows.
    TypeDrawn({L"42", L"7", L"19", L"3", L"54", L"11"});
    // Taken before the press; both branches below compare against this state.
    const auto grid = GridTexts();
    const auto hits = HitTexts();

    EXPECT_EQ(DoAccessibleDefaultAction(button), S_OK);
    // The action's result says only that it was accepted; what the press set off is handled here,
    // before the texts are read.
    ProcessPendingMessages();
    // Every button other than BitBtn1 is judged by the else branch, so a new case with another
    // effect needs its own branch.
    if (GetParam().button == "BitBtn1") {
        EXPECT_NE(GridTexts(), grid);
        EXPECT_NE(HitTexts(), hits);  // counted against the complete drawn combination
        EXPECT_EQ(DrawnTexts(),
                  (std::vector<std::wstring>{L"42", L"7", L"19", L"3", L"54", L"11"}));
    } else {
        EXPECT_EQ(GridTexts(), grid);
        // Sorted as numbers: 3 and 7 come before 11, where sorting as text would put 11 first.
        EXPECT_EQ(DrawnTexts(),
                  (std::vector<std::wstring>{L"3", L"7", L"11", L"19", L"42", L"54"}));
    }
}

TEST_F(ScreenReader, PressingOkHidesTheAboutWindow) {
    ChooseAboutFromTheMenu();
    const HWND ok = about_->Control("BitBtn1");
    EXPECT_EQ(AccessibleRoleOf(ok), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(DoAccessibleDefaultAction(ok), S_OK);
    // Whatever the press left in the queue is handled before the window's state is checked.
    ProcessPendingMessages();
    EXPECT_FALSE(about_->IsShown());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PressedByAScreenReader,
                         testing::Values(PressCase{"Generate", "BitBtn1"},
                                         PressCase{"Order", "BitBtn2"}),
                         CaseName());

}  // namespace
