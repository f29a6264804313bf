#include "win32/Window.h"

#include "win32/Dpi.h"
#include "win32/ErrorDisplay.h"
#include "win32/NewerWindows.h"
#include "win32/WideText.h"
#include "win32/WindowPlacement.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

void RegisterClassOnce(const wchar_t* name, WNDPROC procedure) {
    const HINSTANCE program = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(program, name, &existing)) {
        return;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = program;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    if (RegisterClassExW(&windowClass) == 0) {
        throw std::runtime_error("the window class cannot be registered");
    }
}

}  // namespace

TWindow::~TWindow() {
    if (handle_ != nullptr) {
        // Too late for the derived object to answer: the system's procedure only.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(std::exchange(handle_, nullptr));
    }
}

void TWindow::CreateHandle(const wchar_t* className, std::string_view caption, DWORD exStyle,
                           DWORD style, HMENU menu) {
    RegisterClassOnce(className, &TWindow::Procedure);
    const std::wstring title = WideText(caption);
    if (CreateWindowExW(exStyle, className, title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menu, GetModuleHandleW(nullptr),
                        this) == nullptr) {
        if (menu != nullptr) {
            DestroyMenu(menu);
        }
        throw std::runtime_error("the window cannot be created");
    }
}

void TWindow::DestroyHandle() {
    if (handle_ != nullptr) {
        DestroyWindow(handle_);  // WM_NCDESTROY clears handle_
        handle_ = nullptr;
    }
}

void TWindow::SetIcons(UINT dpi) {
    const HINSTANCE program = GetModuleHandleW(nullptr);
    const std::pair<WPARAM, int> icons[] = {{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}};
    for (const auto& [which, metric] : icons) {
        const int size = SystemMetricFor(metric, dpi);
        // Shared: the system keeps one copy per size and frees them at exit.
        const HANDLE icon = LoadImageW(program, L"IDI_ICON1", IMAGE_ICON, size, size, LR_SHARED);
        if (icon != nullptr) {
            SendMessageW(handle_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
        }
    }
}

LRESULT TWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDPISCALEDSIZE: {
        const auto dpi = static_cast<UINT>(wParam);
        *reinterpret_cast<SIZE*>(lParam) = OuterSize(handle_, ClientSizeAt(dpi), dpi);
        return TRUE;
    }
    case WM_DPICHANGED: {
        const UINT dpi = LOWORD(wParam);
        ChangeDpi(dpi);
        MoveToDensity(*reinterpret_cast<const RECT*>(lParam), dpi);
        return 0;
    }
    default:
        return OnMessage(message, wParam, lParam);
    }
}

void TWindow::MoveToDensity(const RECT& suggested, UINT dpi) {
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetClientSize(handle_, ClientSizeAt(dpi), dpi);
    SetIcons(dpi);
    InvalidateRect(handle_, nullptr, TRUE);
}

LRESULT CALLBACK TWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    const LRESULT result = Guarded(window, [&] { return self->Dispatch(message, wParam, lParam); });
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
    }
    return result;
}

void ShowEscapedError(HWND window) noexcept {
    const HWND owner = window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
    try {
        throw;
    } catch (const std::exception& error) {
        ShowError(owner, error.what());
    } catch (...) {
        ShowError(owner, "Unknown error");
    }
}
