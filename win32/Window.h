// A window of the program bound to an object: the window procedure passes its
// messages to the object, and no exception gets past it into the system's
// frames.
#pragma once

#include "win32/GdiObject.h"

#include "forms/geometry.h"

#include <windows.h>

#include <string_view>

class TWindow {
public:
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    HWND Handle() const { return handle_; }

protected:
    TWindow() = default;
    // Derived classes destroy the window in their own destructor, with
    // DestroyHandle, while their part of the object still answers messages.
    virtual ~TWindow();

    // Creates the window, hidden, with a class of the given name (registered on
    // first use, with the button-face background; the icons are the window's
    // own, set by SetIcons), a fixed single border and the title bar `frame`
    // says. Takes `menu`, if any.
    void CreateHandle(const wchar_t* className, std::string_view caption,
                      const forms::WindowFrame& frame, HMENU menu);
    void DestroyHandle();

    // Every message but the two of a change of screen density, which the
    // window answers itself from the two functions below. A change of the
    // colour scheme arrives after the window has been painted again for it.
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // The program's windows keep one client size at each density: this one.
    virtual SIZE ClientSizeAt(UINT dpi) const = 0;
    // Lays the contents out again for a screen of density `dpi`; the window
    // then moves where the system suggests, at ClientSizeAt(dpi).
    virtual void ChangeDpi(UINT dpi) = 0;

    // The program's icon in the title bar and on the task bar, sized for `dpi`:
    // the window's own copies, each destroyed once the window holds the next.
    // Where one cannot be loaded, the window keeps the one it had.
    void SetIcons(UINT dpi);

private:
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    // After ChangeDpi: where the system suggests, at the client size for
    // `dpi`, with its icons for the density, and all of it repainted.
    void MoveToDensity(const RECT& suggested, UINT dpi);

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept;

    HWND handle_ = nullptr;
    TIcon bigIcon_;
    TIcon smallIcon_;
};

// Runs `handle` for a message of `window`; an exception it lets out is shown
// as an error over the window and the message answered with 0.
template <class Handler> LRESULT Guarded(HWND window, Handler&& handle) noexcept;

// Reports an exception that reached the edge of a window procedure.
void ShowEscapedError(HWND window) noexcept;

template <class Handler> LRESULT Guarded(HWND window, Handler&& handle) noexcept {
    try {
        return handle();
    } catch (...) {
        ShowEscapedError(window);
        return 0;
    }
}
