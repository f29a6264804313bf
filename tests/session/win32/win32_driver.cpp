#include "win32_driver.h"

#include "board_texts.h"
#include "density_move.h"
#include "designed_places.h"
#include "real_input.h"
#include "screen_density.h"
#include "window_class.h"
#include "windows_keys.h"

#include "win32/AboutWindow.h"
#include "win32/MainWindow.h"
#include "win32/WideText.h"

#include "forms/main_window.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// The client areas as the windows are designed, at 96 dots per inch.
constexpr SIZE MainClient{520, 621};
constexpr SIZE AboutClient{655, 322};
// The fields' font, in pixels at 96 dots per inch; scaled, it is rounded down.
constexpr int FieldFontPixels = 24;

constexpr std::array<int, 4> ScreenDensities = {96, 120, 144, 192};
constexpr auto Densest = static_cast<UINT>(ScreenDensities.back());

constexpr DWORD AnswerWait = 2000;  // ms for a window to take the focus

std::u16string Utf16Of(std::wstring_view text) {
    return {text.begin(), text.end()};
}

// A message to an edit control's own procedure, past the procedures that the
// program put in front of it for its keys: under Wine each of those costs a
// call to the server, and the session reads all 76 fields after every input.
LRESULT ToEdit(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto procedure = reinterpret_cast<WNDPROC>(GetClassLongPtrW(field, GCLP_WNDPROC));
    return CallWindowProcW(procedure, field, message, wParam, lParam);
}

std::u16string FieldText(HWND field) {
    const auto length = static_cast<std::size_t>(ToEdit(field, WM_GETTEXTLENGTH, 0, 0));
    std::u16string text(length + 1, u'\0');
    const auto copied = static_cast<std::size_t>(
        ToEdit(field, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data())));
    text.resize(std::min(copied, length));
    return text;
}

std::size_t Utf8Length(std::u16string_view text) {
    std::size_t bytes = 0;
    for (const char16_t unit : text) {
        // A surrogate pair is four bytes, two for each half.
        bytes += unit < 0x80 ? 1 : unit < 0x800 || (unit >= 0xD800 && unit < 0xE000) ? 2 : 3;
    }
    return bytes;
}

SIZE ClientOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// Waits for whatever comes next and handles it, for at most `milliseconds`.
void WaitAndProcess(DWORD milliseconds) {
    MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    ProcessPendingMessages();
}

}  // namespace

Win32Driver::Win32Driver() {
    // As the program starts: the About window first, hidden, then the main window.
    about_ = std::make_unique<TAboutWindow>();
    main_ = std::make_unique<TMainWindow>(about_.get());
    for (int i = 0; i < FieldCount; ++i) {
        fields_[static_cast<std::size_t>(i)] = main_->Control(FieldName(i));
    }
    generate_ = main_->Control("BitBtn1");
    order_ = main_->Control("BitBtn2");
    main_->Show();
    SetForegroundWindow(main_->Handle());
    ProcessPendingMessages();
    // Both windows are made for the screen they open on.
    dpi_ = {static_cast<int>(SystemDpi()), static_cast<int>(SystemDpi())};
    PlaceSideBySide();
    FirstUse();
    if (std::find(fields_.begin(), fields_.end(), nullptr) != fields_.end() ||
        generate_ == nullptr || order_ == nullptr || ok_ == nullptr) {
        throw std::runtime_error("a control of the windows is missing");
    }
    answerer_.emplace([this](HWND box) { OnBox(box); }, BoxAnswerer::Closing::ByWhileOpen);
}

void Win32Driver::FirstUse() {
    // The About window makes its controls the first time it is shown, and the
    // system keeps what it makes for the first menu and the first message box
    // for good: all of it made before the session counts what the process
    // holds, so that only what piles up is counted.
    Click(ControlTarget(Target::Kind::AboutMenuItem), {4, 4});
    ok_ = about_->Control("BitBtn1");
    if (ok_ == nullptr || !IsWindowVisible(about_->Handle())) {
        throw std::runtime_error("the menu item did not show the About window");
    }
    const POINT home = Home(Window::About);
    SetWindowPos(about_->Handle(), nullptr, home.x, home.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Click(ControlTarget(Target::Kind::Ok), {4, 4});
    {
        const BoxAnswerer answerer;
        for (int c = 0; c < GridColumns; ++c) {
            SetWindowTextW(fields_[static_cast<std::size_t>(DrawnIndex(c))], L"x");
        }
        main_->BitBtn2Click();  // refused: "x" is no number
        if (answerer.seen().boxes != 1) {
            throw std::runtime_error("no error box came up for a refused Order");
        }
    }
    // Back as the program starts: every drawn field "-", the keyboard in value1.
    for (int c = 0; c < GridColumns; ++c) {
        SetWindowTextW(fields_[static_cast<std::size_t>(DrawnIndex(c))], L"-");
    }
    SetForegroundWindow(main_->Handle());
    SetFocus(fields_[static_cast<std::size_t>(DrawnIndex(0))]);
    SendMessageW(fields_[static_cast<std::size_t>(DrawnIndex(0))], EM_SETSEL, 0, -1);
    ProcessPendingMessages();
    clicks_ = 0;
}

Win32Driver::~Win32Driver() {
    answerer_.reset();
    main_.reset();
    about_.reset();
    ProcessPendingMessages();
}

void Win32Driver::PlaceSideBySide() {
    // The main window in the top left corner, the About window to its right,
    // as far as the main window reaches at the highest density.
    const SIZE mainAtDensest = SizeFor(main_->Handle(), Densest);
    const SIZE aboutAtDensest = SizeFor(about_->Handle(), Densest);
    aboutLeft_ = mainAtDensest.cx + 8;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    if (aboutLeft_ + aboutAtDensest.cx > width ||
        std::max(mainAtDensest.cy, aboutAtDensest.cy) > height) {
        throw std::runtime_error(
            "the screen, " + std::to_string(width) + 'x' + std::to_string(height) +
            ", cannot hold both windows side by side at " + std::to_string(Densest) + " dpi");
    }
    for (const Window window : {Window::Main, Window::About}) {
        const POINT home = Home(window);
        SetWindowPos(HandleOf(window), nullptr, home.x, home.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ProcessPendingMessages();
}

POINT Win32Driver::Home(Window window) const {
    return window == Window::Main ? POINT{0, 0} : POINT{aboutLeft_, 0};
}

HWND Win32Driver::HandleOf(Window window) const {
    return window == Window::Main ? main_->Handle() : about_->Handle();
}

// --- reading -------------------------------------------------------------------

WindowTexts Win32Driver::Shown() const {
    WindowTexts shown;
    for (std::size_t i = 0; i < FieldCount; ++i) {
        shown.texts[i] = FieldText(fields_[i]);
        longest_[i] = std::max(longest_[i], Utf8Length(shown.texts[i]));
    }
    return shown;
}

long long Win32Driver::HeapForTexts() const {
    // What std::string keeps inside itself, without the heap.
    constexpr std::size_t Inside = 15;
    const auto block = [](std::size_t capacity) {
        return capacity > Inside ? static_cast<long long>(capacity + 1) : 0;
    };
    long long bytes = 0;
    for (const forms::main_window::Field& field : forms::main_window::Fields()) {
        // The board's own, with the room it grew to.
        bytes += block(forms::main_window::Text(main_->Board(), field).capacity());
    }
    // The window's copy of the last text a user gave each field, made to
    // measure: at most its longest.
    for (const std::size_t longest : longest_) {
        bytes += block(longest);
    }
    return bytes;
}

WindowTexts Win32Driver::Board() const {
    return BoardTexts(main_->Board());
}

FieldState Win32Driver::Field(int index) const {
    const HWND field = fields_[static_cast<std::size_t>(index)];
    DWORD start = 0;
    DWORD end = 0;
    ToEdit(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    FieldState state;
    state.text = FieldText(field);
    // Which end of a selection the caret is at, the field does not say; no
    // rule needs it.
    state.caret = end;
    state.selectionStart = start;
    state.selected = end - start;
    return state;
}

Target Win32Driver::TargetOf(HWND control) const {
    if (control == nullptr) {
        return {};
    }
    if (const auto at = std::find(fields_.begin(), fields_.end(), control); at != fields_.end()) {
        return FieldTarget(static_cast<int>(at - fields_.begin()));
    }
    if (control == generate_) {
        return ControlTarget(Target::Kind::Generate);
    }
    if (control == order_) {
        return ControlTarget(Target::Kind::Order);
    }
    if (control == ok_) {
        return ControlTarget(Target::Kind::Ok);
    }
    const std::string name =
        Utf8Text(ClassOf(control)) + " \"" + Utf8Text(WindowText(control)) + '"';
    const HWND root = GetAncestor(control, GA_ROOT);
    if (root == main_->Handle()) {
        return {Target::Kind::OtherInMain, -1, name};
    }
    if (root == about_->Handle()) {
        return {Target::Kind::OtherInAbout, -1, name};
    }
    return {Target::Kind::Elsewhere, -1, name};
}

HWND Win32Driver::ControlOf(const Target& target) const {
    switch (target.kind) {
    case Target::Kind::Field:
        return fields_[static_cast<std::size_t>(target.field)];
    case Target::Kind::Generate:
        return generate_;
    case Target::Kind::Order:
        return order_;
    case Target::Kind::AboutMenuItem:
        return main_->Handle();
    case Target::Kind::Ok:
        return ok_;
    default:
        throw std::logic_error("no control to click for " + Describe(target));
    }
}

Target Win32Driver::Focus() const {
    return TargetOf(GetFocus());
}

Target Win32Driver::FocusForKeys() {
    // Keys go to the active window, which must be one of the program's: one
    // that lost the activation is a fault to see, not to mend here.
    const HWND active = GetForegroundWindow();
    if (active != main_->Handle() && active != about_->Handle()) {
        throw std::runtime_error("keys would go to no window of the program: neither is active");
    }
    return Focus();
}

bool Win32Driver::WaitForFocus(const Target& target) {
    const DWORD started = GetTickCount();
    while (!(Focus() == target)) {
        if (GetTickCount() - started > AnswerWait) {
            return false;
        }
        WaitAndProcess(10);
    }
    return true;
}

bool Win32Driver::IsShown(Window window) const {
    const HWND handle = HandleOf(window);
    return IsWindowVisible(handle) != FALSE && IsIconic(handle) == FALSE;
}

Point Win32Driver::PositionOf(Window window) const {
    RECT frame{};
    GetWindowRect(HandleOf(window), &frame);
    return {frame.left, frame.top};
}

int Win32Driver::AboutWindows() const {
    return WindowsOfClass(TAboutWindow::ClassName);
}

std::string Win32Driver::OpenModal() const {
    struct Search {
        std::string found;
    } search;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM parameter) -> BOOL {
            if (IsWindowVisible(window) && ClassOf(window) == L"#32770") {
                reinterpret_cast<Search*>(parameter)->found =
                    "a dialog box \"" + Utf8Text(WindowText(window)) + '"';
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string Win32Driver::Fault() {
    std::string fault = std::exchange(fault_, {});
    if (fault.empty() && answerer_->seen().leftOpen > 0) {
        fault = "an error box stayed open after its answer";
    }
    if (fault.empty()) {
        for (const Window window : {Window::Main, Window::About}) {
            if (!IsWindowEnabled(HandleOf(window))) {
                fault = std::string(WindowName(window)) + " is left disabled";
            }
        }
    }
    return fault;
}

Extent Win32Driver::SizeOf(const Target& target) const {
    if (target.kind == Target::Kind::AboutMenuItem) {
        RECT item{};
        if (!GetMenuItemRect(main_->Handle(), GetMenu(main_->Handle()), 0, &item)) {
            return {};
        }
        return {item.right - item.left, item.bottom - item.top};
    }
    const SIZE client = ClientOf(ControlOf(target));
    return {client.cx, client.cy};
}

// --- input ---------------------------------------------------------------------

POINT Win32Driver::OnScreen(const Target& target, Point at) const {
    if (target.kind == Target::Kind::AboutMenuItem) {
        RECT item{};
        GetMenuItemRect(main_->Handle(), GetMenu(main_->Handle()), 0, &item);
        return {item.left + at.x, item.top + at.y};
    }
    POINT point{at.x, at.y};
    ClientToScreen(ControlOf(target), &point);
    return point;
}

void Win32Driver::Click(const Target& target, Point at) {
    const bool aboutShown = IsShown(Window::About);
    const POINT point = OnScreen(target, at);
    const HWND expected = ControlOf(target);
    if (WindowFromPoint(point) != expected) {
        // A tool tip that came up by the resting mouse goes once the mouse
        // has left its button, as the tip sees at its next look.
        SetCursorPos(point.x, point.y);
        const DWORD started = GetTickCount();
        while (WindowFromPoint(point) != expected && GetTickCount() - started < AnswerWait) {
            WaitAndProcess(50);
        }
        if (const HWND under = WindowFromPoint(point); under != expected) {
            throw std::runtime_error("the mouse at " + std::to_string(point.x) + ',' +
                                     std::to_string(point.y) + " is over " +
                                     Describe(TargetOf(under)) + ", not " + Describe(target));
        }
    }
    SingleClickOnScreen(point);
    ++clicks_;
    AfterAboutHidden(aboutShown);
}

bool Win32Driver::ClickWhileBlocked(const Target& target, Point at) {
    const POINT point = OnScreen(target, at);
    const HWND under = WindowFromPoint(point);
    if (under != nullptr && ClassOf(GetAncestor(under, GA_ROOT)) == L"#32770") {
        return false;
    }
    SingleClickOnScreen(point);
    ++clicks_;
    return true;
}

void Win32Driver::Press(const KeyPress& key) {
    const bool aboutShown = IsShown(Window::About);
    PressOnKeyboard(key);
    ++keys_;
    AfterAboutHidden(aboutShown);
}

void Win32Driver::AfterAboutHidden(bool wasShown) {
    if (!wasShown || IsShown(Window::About)) {
        return;
    }
    // The system gives the activation back to the main window as the About
    // window hides (on the session's Wine desktop as on Windows, not as an X
    // server would): wait for it, and fail where it does not come.
    const DWORD started = GetTickCount();
    ProcessPendingMessages();
    while (GetForegroundWindow() != main_->Handle()) {
        if (GetTickCount() - started > AnswerWait) {
            throw std::runtime_error("the main window was not active again after the About "
                                     "window hid");
        }
        MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        ProcessPendingMessages();
    }
}

bool Win32Driver::SetClipboard(std::u16string_view text) {
    if (!OpenClipboard(main_->Handle())) {
        return false;
    }
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* data = GlobalLock(memory)) {
            std::memcpy(data, text.data(), text.size() * sizeof(wchar_t));
            static_cast<wchar_t*>(data)[text.size()] = L'\0';
            GlobalUnlock(memory);
            if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
                GlobalFree(memory);
            }
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();

    std::u16string read;
    if (OpenClipboard(main_->Handle())) {
        if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* data = static_cast<const char16_t*>(GlobalLock(memory))) {
                read = data;
                GlobalUnlock(memory);
            }
        }
        CloseClipboard();
    }
    return read == text;
}

bool Win32Driver::BoxOpen() const {
    return box_ != nullptr && IsWindow(box_) && IsWindowVisible(box_);
}

// --- error boxes -----------------------------------------------------------------

void Win32Driver::OnBox(HWND box) {
    // Inside the box's own loop, entered from the system: nothing may be thrown.
    box_ = box;
    try {
        const BoxAnswer answer = SessionDriver::OnBox(Read(box));
        Answer(box, answer);
        if (BoxOpen() && fault_.empty()) {
            fault_ = std::string("the error box stayed open after ") + AnswerName(answer);
        }
    } catch (const std::exception& error) {
        if (fault_.empty()) {
            fault_ = std::string("answering the error box: ") + error.what();
        }
    }
    box_ = nullptr;
}

BoxView Win32Driver::Read(HWND box) const {
    const BoxAnswerer::Seen& seen = answerer_->seen();
    BoxView view;
    view.text = Utf16Of(seen.text);
    view.caption = Utf16Of(seen.caption);
    view.stopIcon = seen.stopIcon;
    view.buttons = static_cast<int>(seen.buttons.size());
    const HWND ok = GetDlgItem(box, IDOK);
    view.okButton = ok != nullptr && IsWindowVisible(ok);
    view.blocksTheOthers =
        !IsWindowEnabled(main_->Handle()) &&
        (!IsWindowVisible(about_->Handle()) || !IsWindowEnabled(about_->Handle()));
    if (seen.owner == main_->Handle()) {
        view.owner = Window::Main;
    } else if (seen.owner == about_->Handle()) {
        view.owner = Window::About;
    }
    view.ownerName = seen.owner != nullptr ? Utf8Text(ClassOf(seen.owner)) : "no window";
    // Over a window that stays on top, a box must stay on top itself to be seen.
    if (view.owner == Window::About && !seen.onTop) {
        view.platformFault = "the error box over the About window is not on top itself";
    }
    return view;
}

void Win32Driver::Answer(HWND box, BoxAnswer answer) {
    if (!BoxOpen()) {
        return;
    }
    if (answer == BoxAnswer::ClickOk) {
        const HWND ok = GetDlgItem(box, IDOK);
        if (ok == nullptr) {
            throw std::runtime_error("the error box has no OK button to click");
        }
        const SIZE size = ClientOf(ok);
        POINT middle{size.cx / 2, size.cy / 2};
        ClientToScreen(ok, &middle);
        SingleClickOnScreen(middle);
        ++clicks_;
        return;
    }
    if (GetForegroundWindow() != box) {
        SetForegroundWindow(box);
        ProcessPendingMessages();
    }
    PressKey(answer == BoxAnswer::Enter   ? VK_RETURN
             : answer == BoxAnswer::Space ? VK_SPACE
                                          : VK_ESCAPE);
    ++keys_;
}

// --- densities -------------------------------------------------------------------

std::vector<int> Win32Driver::Densities() const {
    return {ScreenDensities.begin(), ScreenDensities.end()};
}

int Win32Driver::DensityOf(Window window) const {
    return dpi_[window == Window::Main ? 0 : 1];
}

std::string Win32Driver::ChangeDensity(Window window, int dpi) {
    const auto density = static_cast<UINT>(dpi);
    const std::string fault =
        DensityMoveFault(HandleOf(window), WindowName(window),
                         window == Window::Main ? MainClient : AboutClient, Home(window), density);
    dpi_[window == Window::Main ? 0 : 1] = dpi;
    if (!fault.empty()) {
        return fault;
    }
    // Every control where the design puts it at the new density, not only the
    // window's size: a field left where it was would pass that.
    if (window == Window::About) {
        if (std::string misplaced = MisplacedInAboutWindow(*about_, density); !misplaced.empty()) {
            return std::string(WindowName(window)) + ": " + misplaced;
        }
        return {};
    }
    if (std::string misplaced = MisplacedInMainWindow(*main_, density); !misplaced.empty()) {
        return std::string(WindowName(window)) + ": " + misplaced;
    }
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(ToEdit(fields_[0], WM_GETFONT, 0, 0)), sizeof font, &font);
    const LONG pixels = FieldFontPixels * dpi / 96;
    if (font.lfHeight != -pixels) {
        return "the fields' font is " + std::to_string(-font.lfHeight) + " pixels high at " +
               std::to_string(dpi) + " dpi, not " + std::to_string(pixels);
    }
    return {};
}
