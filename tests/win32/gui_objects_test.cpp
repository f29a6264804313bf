// The count of GDI and USER objects that the random session judges leaks by:
// it must see an object whichever kind it is and whoever made it.
#include "gui_objects.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(GuiObjects, SeeOneObjectOfEachKindMadeAndDestroyed) {
    EXPECT_EQ(CountingFault(), "");
}

// A status bar makes its own font, and a window besides its own, inside the
// common controls, where no hook on this program's imports would see them:
// counted all the same, and gone with it.
TEST(GuiObjects, SeeWhatTheSystemsControlsMakeThemselves) {
    // In a message-only window: a top-level one would bring an input method
    // window of the system's with it.
    const HWND host = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 100, 20, HWND_MESSAGE, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(host, nullptr);
    const auto makeBar = [host] {
        return CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD, 0, 0, 100, 20, host, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    };
    // The first one made leaves what the system keeps for good.
    DestroyWindow(makeBar());
    const std::optional<GuiObjects> before = CountGuiObjects();
    ASSERT_TRUE(before);
    const HWND bar = makeBar();
    ASSERT_NE(bar, nullptr);
    const std::optional<GuiObjects> with = CountGuiObjects();
    DestroyWindow(bar);
    const std::optional<GuiObjects> after = CountGuiObjects();
    EXPECT_GT(with->windows, before->windows);
    EXPECT_EQ(with->fonts, before->fonts + 1);
    EXPECT_EQ(after->gdi, before->gdi);
    EXPECT_EQ(after->user, before->user);
    DestroyWindow(host);
}

TEST(GuiObjects, PrivateMemoryIsTold) {
    EXPECT_GT(PrivateKiB(), 0);
}

}  // namespace
