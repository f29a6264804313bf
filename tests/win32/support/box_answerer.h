// Answers the message boxes the program shows, from a hook on this thread's
// window activations, so that a test that makes the program show one never
// waits for a user. One answerer at a time; a second throws std::logic_error.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class BoxAnswerer {
public:
    struct Seen {
        int boxes = 0;
        std::wstring caption;
        std::wstring text;
        bool stopIcon = false;
        std::vector<std::wstring> buttons;  // the captions of the shown buttons
        HWND owner = nullptr;
        bool onTop = false;  // always on top
        int leftOpen = 0;    // boxes that whileOpen was to answer and did not
    };

    // Who closes a box: the answerer, with OK, once whileOpen has run; or
    // whileOpen itself, the way a user would (the answerer then closes it
    // with OK only if it is still open, and counts it in Seen::leftOpen).
    enum class Closing { WithOk, ByWhileOpen };

    // whileOpen runs while the box is on the screen, inside its loop.
    explicit BoxAnswerer(std::function<void(HWND box)> whileOpen = {},
                         Closing closing = Closing::WithOk);
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    const Seen& seen() const { return seen_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK WhileOpen(HWND, UINT, UINT_PTR timer, DWORD);
    void Answer(HWND box);
    void Read(HWND box);

    HHOOK hook_ = nullptr;
    HWND box_ = nullptr;        // activated, not answered yet
    HWND answering_ = nullptr;  // being answered or answered: activated again, it is no new box
    HWND okButton_ = nullptr;
    std::function<void(HWND)> whileOpen_;
    Closing closing_;
    Seen seen_;
};
