// The About window minimised (the system can minimise any window, though the
// About window has no button for it), then chosen again from the menu.
#include "program_windows.h"
#include "real_input.h"

namespace {

using AboutWindowMinimised = ProgramWindows;

TEST_F(AboutWindowMinimised, TheMenuRestoresItWhereItWasWithTheFocusOnOk) {
    ChooseAboutFromTheMenu();
    const HWND about = about_->Handle();
    const HWND ok = about_->Control("BitBtn1");
    RECT shown{};
    GetWindowRect(about, &shown);

    ShowWindow(about, SW_MINIMIZE);
    ProcessPendingMessages();
    ASSERT_TRUE(IsIconic(about));

    ChooseAboutFromTheMenu();
    EXPECT_FALSE(IsIconic(about));
    EXPECT_TRUE(about_->IsShown());
    RECT restored{};
    GetWindowRect(about, &restored);
    EXPECT_TRUE(EqualRect(&restored, &shown))
        << restored.left << "," << restored.top << " " << restored.right - restored.left << "x"
        << restored.bottom - restored.top;
    RECT client{};
    GetClientRect(about, &client);
    EXPECT_EQ(client.right, AtDpi(655));
    EXPECT_EQ(client.bottom, AtDpi(322));
    EXPECT_EQ(GetForegroundWindow(), about);
    EXPECT_EQ(GetFocus(), ok);
    // Still the one window, and Enter on OK hides it as ever.
    EXPECT_EQ(WindowsOfClass(TAboutWindow::ClassName), 1);
    PressKey(VK_RETURN);
    EXPECT_FALSE(about_->IsShown());
}

}  // namespace
