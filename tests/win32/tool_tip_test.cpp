// The picture buttons say what they do when the mouse rests on them, though
// their tool tips are made only when the mouse first comes over them.
#include "program_windows.h"
#include "real_input.h"
#include "window_class.h"

#include "support/named_case.h"

#include <string>

namespace {

struct ToolTipCase {
    std::string name;
    const char* button;
    std::wstring text;
};

class ToolTip : public ProgramWindows, public testing::WithParamInterface<ToolTipCase> {};

TEST_P(ToolTip, ShowsTheButtonsNameWhereTheMouseRests) {
    const HWND button = Control(GetParam().button);
    MoveMouse(button, Middle(button));
    // Shown after the system's hover time; waited for as a user waits.
    std::wstring shown;
    for (int waited = 0; waited < 5000 && shown.empty(); waited += 50) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        ProcessPendingMessages();
        if (const HWND tip = ShownToolTip(form_->Handle()); tip != nullptr) {
            shown = WindowText(tip);
        }
    }
    EXPECT_EQ(shown, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ToolTip,
    testing::Values(ToolTipCase{"Generate", "BitBtn1", L"Згенерувати комбінації"},
                    ToolTipCase{"Order", "BitBtn2", L"Впорядкувати випавшу комбінацію"}),
    CaseName());

}  // namespace
