// The floor for start-up on Windows: an empty window with the main window's
// styles and outer size and no controls, built with the same compiler flags,
// quitting after its first paint when TYVOLAN_EXIT_AFTER_FIRST_PAINT is set, as
// the program does.
#include <windows.h>

#include <cstdlib>

namespace {

constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
bool gExitAfterFirstPaint = false;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        if (gExitAfterFirstPaint) {
            PostQuitMessage(0);
        }
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const char* exit = std::getenv("TYVOLAN_EXIT_AFTER_FIRST_PAINT");
    gExitAfterFirstPaint = exit && *exit;

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"EmptyWindow";
    if (!RegisterClassExW(&windowClass)) {
        return 1;
    }
    // The main window's client area, with room for its menu bar.
    RECT frame{0, 0, 520, 621};
    AdjustWindowRectEx(&frame, Style, TRUE, 0);
    const HWND window = CreateWindowExW(
        0, L"EmptyWindow", L"Empty window", Style, CW_USEDEFAULT, CW_USEDEFAULT,
        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (!window) {
        return 1;
    }
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
