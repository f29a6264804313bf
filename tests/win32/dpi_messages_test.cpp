// The outer size each window answers when the system asks for it before
// moving the window to a screen of another density (WM_GETDPISCALEDSIZE). The
// window corrects its size again after the move, so only the answer itself
// shows whether it is right: the system then sizes the window once, not twice.
#include "program_windows.h"
#include "real_input.h"
#include "system_dpi.h"

#include "win32/NewerWindows.h"

#include "support/named_case.h"

#include <string>

namespace {

struct WindowCase {
    std::string name;
    SIZE client;  // designed, at 96 dpi
};

class DensityScaledSize : public ProgramWindows, public testing::WithParamInterface<WindowCase> {
protected:
    HWND Window() const {
        return GetParam().name == "MainWindow" ? form_->Handle() : about_->Handle();
    }
};

TEST_P(DensityScaledSize, IsTheOuterSizeOfTheDesignedClientArea) {
    const HWND window = Window();
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    const bool menu = GetMenu(window) != nullptr;
    RECT before{};
    GetWindowRect(window, &before);
    for (const UINT dpi : {72u, 96u, 120u, 144u, 168u, 192u}) {
        SCOPED_TRACE(dpi);
        const SIZE client{AtDpi(GetParam().client.cx, dpi), AtDpi(GetParam().client.cy, dpi)};
        const SIZE expected = SystemOuterSize(client, style, exStyle, menu, dpi);
        SIZE answered{-1, -1};
        EXPECT_TRUE(
            SendMessageW(window, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&answered)));
        EXPECT_EQ(answered.cx, expected.cx);
        EXPECT_EQ(answered.cy, expected.cy);
    }
    // Only an answer: the window is where and as large as it was.
    ProcessPendingMessages();
    RECT after{};
    GetWindowRect(window, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
}

INSTANTIATE_TEST_SUITE_P(Windows, DensityScaledSize,
                         testing::Values(WindowCase{"MainWindow", {520, 621}},
                                         WindowCase{"AboutWindow", {655, 322}}),
                         CaseName());

}  // namespace
