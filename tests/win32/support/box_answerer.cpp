/*
 * Answers message boxes in three steps, because a box blocks its caller in a loop of its own. The
 * thread's hook notices a dialog being activated, Answer remembers it and starts a timer, and the
 * timer's callback, run from the box's loop, reads the box, calls whileOpen and posts OK. The
 * system's callbacks carry no object, so they reach the current answerer through one static
 * pointer.
 */
#include "box_answerer.h"

#include "window_class.h"

#include "win32/WideText.h"

#include <stdexcept>
#include <utility>

namespace {

BoxAnswerer* answering = nullptr;

}  // namespace

BoxAnswerer::BoxAnswerer(std::function<void(HWND)> whileOpen, Closing closing)
    : whileOpen_(std::move(whileOpen)), closing_(closing) {
    if (answering != nullptr) {
        throw std::logic_error("one answerer at a time");
    }
    hook_ = SetWindowsHookExW(WH_CBT, &BoxAnswerer::Hook, nullptr, GetCurrentThreadId());
    if (hook_ == nullptr) {
        throw std::runtime_error("no hook to answer message boxes from");
    }
    // Set only once the hook is in place: a constructor that throws gets no destructor call, so
    // the pointer would be left dangling.
    answering = this;
}

BoxAnswerer::~BoxAnswerer() {
    UnhookWindowsHookEx(hook_);
    answering = nullptr;
}

LRESULT CALLBACK BoxAnswerer::Hook(int code, WPARAM wParam, LPARAM lParam) {
    // A dialog box is activated once it is built and filled in.
    if (code == HCBT_ACTIVATE && answering != nullptr) {
        const auto window = reinterpret_cast<HWND>(wParam);
        if (ClassOf(window) == L"#32770") {
            answering->Answer(window);
        }
    }
    // Passed on in every case, so the hook watches activations without refusing them.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void BoxAnswerer::Answer(HWND box) {
    // A box can be activated repeatedly; without this check each activation would start another
    // timer and count the box again.
    if (box == answering_ || box == box_) {
        return;
    }
    box_ = box;
    // Read and answered from inside the box's own message loop, once it is
    // built, filled in and on the screen.
    SetTimer(nullptr, 0, 0, &BoxAnswerer::WhileOpen);
}

void BoxAnswerer::Read(HWND box) {
    // The count adds up over the answerer's life, while the caption, owner, text, buttons and icon
    // describe the latest box.
    ++seen_.boxes;
    seen_.caption = WindowText(box);
    seen_.owner = GetWindow(box, GW_OWNER);
    seen_.onTop = (GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    seen_.text.clear();
    seen_.buttons.clear();
    seen_.stopIcon = false;
    okButton_ = nullptr;
    const HICON stop = LoadIconW(nullptr, MAKEINTRESOURCEW(32513));  // IDI_HAND
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) {
            continue;
        }
        const std::wstring kind = ClassOf(child);
        if (kind == L"Button" || kind == L"BUTTON") {
            seen_.buttons.push_back(WindowText(child));
            if (GetDlgCtrlID(child) == IDOK) {
                okButton_ = child;
            }
        } else if (kind == L"Static" || kind == L"STATIC") {
            if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
                // LoadIconW returns a shared handle for a system icon, so comparing handles is
                // enough.
                seen_.stopIcon = icon != nullptr && icon == stop;
            } else {
                seen_.text += WindowText(child);
            }
        }
    }
}

void CALLBACK BoxAnswerer::WhileOpen(HWND, UINT, UINT_PTR timer, DWORD) {
    // A timer repeats until it is killed, and each box needs just one call.
    KillTimer(nullptr, timer);
    if (answering == nullptr || answering->box_ == nullptr) {
        return;
    }
    // Cleared before whileOpen runs, so that another box opened from there can be noted in its
    // place.
    const HWND box = std::exchange(answering->box_, nullptr);
    if (!IsWindow(box)) {
        return;
    }
    answering->answering_ = box;
    answering->Read(box);
    if (answering->whileOpen_) {
        answering->whileOpen_(box);
    }
    // Once answered, a box is hidden at once and destroyed when its loop ends.
    if (answering->closing_ == Closing::ByWhileOpen) {
        if (!IsWindow(box) || !IsWindowVisible(box)) {
            return;
        }
        ++answering->seen_.leftOpen;
    }
    // Posted, so the box's own loop handles it after this callback has returned.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(answering->okButton_));
}
