// The floor for start-up on Windows: the bare main window (bare_main_window.h),
// built with the same compiler flags and manifest as the program, quitting
// after its first paint when TYVOLAN_EXIT_AFTER_FIRST_PAINT is set, as the
// program does.
#include "bare_main_window.h"

#include <commctrl.h>

#include <cstdlib>

namespace {

bool exitAfterFirstPaint = false;
WNDPROC classProcedure = nullptr;

// The program's first paint: the window's, then every control's at once.
LRESULT CALLBACK QuitAfterFirstPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallWindowProcW(classProcedure, window, message, wParam, lParam);
    if (message == WM_PAINT && exitAfterFirstPaint) {
        exitAfterFirstPaint = false;
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        PostQuitMessage(0);
    }
    return result;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    const char* exit = std::getenv("TYVOLAN_EXIT_AFTER_FIRST_PAINT");
    exitAfterFirstPaint = exit != nullptr && *exit != '\0';
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    TBareMainWindow bare;
    classProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        bare.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&QuitAfterFirstPaint)));
    ShowWindow(bare.Handle(), show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(bare.Handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
