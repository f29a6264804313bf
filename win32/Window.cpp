/*
 * Binds a window to its object through the window's GWLP_USERDATA. CreateHandle passes the object
 * along as the creation parameter, Procedure stores it when WM_NCCREATE arrives and clears it
 * after WM_NCDESTROY. In between, messages run through Guarded into Dispatch, which answers
 * changes of screen density itself and leaves the rest to the derived class's OnMessage. While no
 * object is stored, the system's default procedure answers.
 */
#include "win32/Window.h"

#include "win32/ColourScheme.h"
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

// A class already registered under this name is kept with the procedure it has, so a second window
// of the same class name costs only the lookup.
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
    // A system colour serves as a class brush only as its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    if (RegisterClassExW(&windowClass) == 0) {
        throw std::runtime_error("the window class cannot be registered");
    }
}

// Never resizable, never maximised; the children are left out of the
// window's own painting.
DWORD StyleOf(const forms::WindowFrame& frame) {
    return WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN | (frame.systemMenu ? WS_SYSMENU : 0) |
           (frame.minimiseButton ? WS_MINIMIZEBOX : 0);
}

}  // namespace

TWindow::~TWindow() {
    if (handle_ != nullptr) {
        // Too late for the derived object to answer: the system's procedure only.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        // With the user data cleared, Procedure no longer reaches this object for WM_NCDESTROY, so
        // handle_ is emptied here instead.
        DestroyWindow(std::exchange(handle_, nullptr));
    }
}

void TWindow::CreateHandle(const wchar_t* className, std::string_view caption,
                           const forms::WindowFrame& frame, HMENU menu) {
    RegisterClassOnce(className, &TWindow::Procedure);
    const std::wstring title = WideText(caption);
    const DWORD exStyle = frame.stayOnTop ? WS_EX_TOPMOST : 0;
    // Messages reach OnMessage before this call returns, with Handle() already valid; members the
    // derived class sets only after CreateHandle are not yet set then.
    if (CreateWindowExW(exStyle, className, title.c_str(), StyleOf(frame), CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menu,
                        GetModuleHandleW(nullptr), this) == nullptr) {
        if (menu != nullptr) {
            DestroyMenu(menu);
        }
        throw std::runtime_error("the window cannot be created");
    }
}

// The object stays bound during the call, so OnMessage still gets WM_DESTROY. A second call finds
// handle_ null and does nothing, as does ~TWindow afterwards.
void TWindow::DestroyHandle() {
    if (handle_ != nullptr) {
        DestroyWindow(handle_);  // WM_NCDESTROY clears handle_
        handle_ = nullptr;
    }
}

void TWindow::SetIcons(UINT dpi) {
    const HINSTANCE program = GetModuleHandleW(nullptr);
    const std::pair<WPARAM, int> sizes[] = {{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}};
    for (const auto& [which, metric] : sizes) {
        const int size = SystemMetricFor(metric, dpi);
        // Not shared: the system's shared copy of an icon keeps the size it
        // was first loaded at, whatever size is asked for afterwards.
        TIcon icon(static_cast<HICON>(
            LoadImageW(program, L"IDI_ICON1", IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
        if (icon.Get() == nullptr) {
            continue;
        }
        SendMessageW(handle_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon.Get()));
        (which == ICON_BIG ? bigIcon_ : smallIcon_).swap(icon);
    }  // the icon replaced goes here, no longer the window's
}

LRESULT TWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Comes before WM_DPICHANGED, while the window still has its old density, so the new one is
    // passed on as an argument. TRUE makes the system take this size instead of scaling the
    // present one in proportion.
    case WM_GETDPISCALEDSIZE: {
        const auto dpi = static_cast<UINT>(wParam);
        *reinterpret_cast<SIZE*>(lParam) = OuterSize(handle_, ClientSizeAt(dpi), dpi);
        return TRUE;
    }
    case WM_DPICHANGED: {
        const UINT dpi = LOWORD(wParam);
        // The contents are laid out for the new density before the window takes its new size.
        ChangeDpi(dpi);
        MoveToDensity(*reinterpret_cast<const RECT*>(lParam), dpi);
        return 0;
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
        FollowColourScheme(handle_, message, wParam);
        return OnMessage(message, wParam, lParam);
    default:
        return OnMessage(message, wParam, lParam);
    }
}

void TWindow::MoveToDensity(const RECT& suggested, UINT dpi) {
    // Only the corner of the suggested rectangle is used; the size follows from ClientSizeAt in
    // the next step.
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetClientSize(handle_, ClientSizeAt(dpi), dpi);
    SetIcons(dpi);
    InvalidateRect(handle_, nullptr, TRUE);
}

LRESULT CALLBACK TWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
    // handle_ is set here because CreateWindowExW has not returned yet, and the handler for this
    // very message may already need it.
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages, WM_GETMINMAXINFO for one, come before WM_NCCREATE.
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    const LRESULT result = Guarded(window, [&] { return self->Dispatch(message, wParam, lParam); });
    // The last message a window gets, also when the system destroys it: clearing both links keeps
    // the destructors from using a dead handle. The object must therefore outlive the dispatch of
    // this message.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
    }
    return result;
}

// To be called only from inside a catch block: the bare throw raises the current exception again
// to learn its type, and without one it would end the program. The error's owner is the top-level
// window, even when a child control's handler failed.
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
