/*
 * Builds the whole window in the constructor, at one screen density read at the start. The fonts
 * come before the controls, because the field font's measured height sets the height of the fields
 * and the heading font sets the width of the headings. Field handles are stored by field index
 * rather than by order of creation, and SetTexts later finds them by that index. The object owns
 * the window and three fonts, which the destructor releases.
 */
#include "bare_main_window.h"

#include "forms/main_window.h"
#include "forms/placement.h"
#include "forms/scaling.h"
#include "forms/texts.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

namespace mw = forms::main_window;

namespace {

constexpr wchar_t ClassName[] = L"TyvolanBareMainWindow";

// UTF-16 never needs more units than UTF-8 needs bytes, so a buffer of the input's size is enough
// and is then cut to the length written. Six Cyrillic letters take 12 bytes and end as 6 units;
// empty input gives an empty string.
std::wstring Wide(std::string_view utf8) {
    std::wstring wide(utf8.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                           wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length));
    return wide;
}

UINT ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // Falls back to 96, the density of an unscaled screen, when none is reported.
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

HFONT PixelFont(const forms::Font& font, UINT dpi) {
    LOGFONTW description{};
    // A negative height asks for the character height, without the internal leading that a
    // positive one would include.
    description.lfHeight = -forms::ScaledFontPixels(font.pixels, static_cast<int>(dpi));
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = RUSSIAN_CHARSET;
    // Copies at most 31 units; the zeroed structure supplies the terminator.
    Wide(font.family).copy(description.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&description);
}

// Takes the place as edges and turns it into the width and height that CreateWindowExW wants. A
// null font leaves the control its default one. The control does not own the font it is given, so
// the font must outlive it.
HWND Child(HWND parent, const wchar_t* kind, const std::wstring& text, DWORD style, RECT place,
           HFONT font) {
    const HWND child =
        CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                        place.right - place.left, place.bottom - place.top, parent, nullptr,
                        GetModuleHandleW(nullptr), nullptr);
    if (child == nullptr) {
        throw std::runtime_error("a control cannot be created");
    }
    if (font != nullptr) {
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return child;
}

// Turns a size into edges: left 10 with width 100 gives right 110.
RECT Scaled(forms::Rect designed, UINT dpi) {
    const forms::Rect r = forms::Scaled(designed, static_cast<int>(dpi));
    return {r.left, r.top, r.left + r.width, r.top + r.height};
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

TBareMainWindow::TBareMainWindow() {
    const HINSTANCE program = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = program;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    // A system colour given as a class brush must be its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);

    const UINT dpi = ScreenDpi();
    const auto scaled = [dpi](int designed) {
        return forms::Scaled(designed, static_cast<int>(dpi));
    };
    // Once attached to the window, the menu is destroyed with it, so the destructor does not free
    // it.
    const HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 1, Wide(mw::AboutMenuItem).c_str());
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    const SIZE client{scaled(mw::Client.width), scaled(mw::Client.height)};
    RECT frame{0, 0, client.cx, client.cy};
    // Grows the client area to the outer size, with TRUE making room for the menu bar. Left and
    // top become negative, hence the subtractions below.
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    window_ = CreateWindowExW(0, ClassName, Wide(forms::ApplicationTitle).c_str(), style,
                              CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, menu, program, nullptr);
    if (window_ == nullptr) {
        throw std::runtime_error("the window cannot be created");
    }

    fieldFont_ = PixelFont(mw::FieldFont, dpi);
    headingFont_ = PixelFont(mw::WindowFont, dpi);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    statusFont_ = CreateFontIndirectW(&metrics.lfStatusFont);

    // The field's height from its font, as the program takes it.
    const HDC measuring = CreateCompatibleDC(nullptr);
    // Text metrics describe the font selected into the context, so this must precede
    // GetTextMetricsW.
    SelectObject(measuring, fieldFont_);
    TEXTMETRICW text{};
    GetTextMetricsW(measuring, &text);
    const int fieldHeight = mw::FieldHeight(text.tmHeight, static_cast<int>(dpi));

    // Sized beforehand because the loop fills the slots in creation order, which need not be index
    // order.
    fields_.resize(mw::FieldCount);
    for (const mw::Control& control : mw::CreationOrder()) {
        if (const auto* button = std::get_if<const mw::PictureButton*>(&control)) {
            Child(window_, L"BUTTON", L"", WS_TABSTOP | BS_PUSHBUTTON,
                  Scaled((*button)->place, dpi), nullptr);
            continue;
        }
        const mw::Field field = std::get<mw::Field>(control);
        const forms::Point at = forms::Scaled(mw::Place(field), static_cast<int>(dpi));
        const HWND edit = Child(
            window_, L"EDIT", Wide(mw::Text(board::TBoard{}, field)),
            WS_BORDER | ES_AUTOHSCROLL | (mw::IsTabStop(field) ? WS_TABSTOP : 0),
            {at.left, at.top, at.left + scaled(mw::FieldWidth), at.top + fieldHeight}, fieldFont_);
        // Limits only what a user types; texts set by SetWindowTextW are not cut.
        SendMessageW(edit, EM_SETLIMITTEXT, static_cast<WPARAM>(mw::MaxLength(field)), 0);
        fields_[mw::FieldIndex(field)] = edit;
    }
    SelectObject(measuring, headingFont_);
    for (const mw::Heading& heading : mw::Headings) {
        const std::wstring words = Wide(mw::Text(heading));
        RECT size{0, 0, 0, 0};
        // DT_CALCRECT draws nothing and only extends the rectangle to fit the words. Just its
        // width is used, as the height comes from the design.
        DrawTextW(measuring, words.c_str(), static_cast<int>(words.size()), &size,
                  DT_CALCRECT | DT_NOPREFIX);
        const forms::Point at = forms::Scaled(heading.place, static_cast<int>(dpi));
        Child(window_, L"STATIC", words, SS_LEFT | SS_NOPREFIX,
              {at.left, at.top, at.left + size.right, at.top + scaled(mw::HeadingHeight)},
              headingFont_);
    }
    DeleteDC(measuring);

    const forms::Rect bar =
        forms::AlongTheBottom({client.cx, client.cy}, scaled(mw::StatusBarHeight));
    // The two CCS styles stop the status bar from sizing and aligning itself, so the computed
    // place holds.
    const HWND status =
        Child(window_, STATUSCLASSNAMEW, L"", CCS_NORESIZE | CCS_NOPARENTALIGN,
              {bar.left, bar.top, bar.left + bar.width, bar.top + bar.height}, statusFont_);
    // Simple mode shows one text across the bar instead of parts, and SB_SIMPLEID addresses that
    // text.
    SendMessageW(status, SB_SIMPLE, TRUE, 0);
    SendMessageW(status, SB_SETTEXTW, SB_SIMPLEID | SBT_NOBORDERS,
                 reinterpret_cast<LPARAM>(Wide(forms::MakerNotice()).c_str()));
}

TBareMainWindow::~TBareMainWindow() {
    // Goes first and takes the child controls with it, so no control still uses the fonts when
    // they are deleted.
    DestroyWindow(window_);
    DeleteObject(fieldFont_);
    DeleteObject(headingFont_);
    DeleteObject(statusFont_);
}

void TBareMainWindow::SetTexts(const std::vector<std::pair<std::size_t, const wchar_t*>>& texts) {
    for (const auto& [index, text] : texts) {
        // An index outside the fields throws std::out_of_range, with the earlier texts already
        // set.
        SetWindowTextW(fields_.at(index), text);
    }
    // Paints what the new texts invalidated at once, instead of leaving it to the message loop.
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}
