// Answers the message boxes the program shows, from a hook on this thread's
// window activations, so that a test that makes the program show one never
// waits for a user. One answerer at a time.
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
    };

    // whileOpen runs while the box is on the screen, before it is answered with OK.
    explicit BoxAnswerer(std::function<void(HWND box)> whileOpen = {});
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
    HWND box_ = nullptr;  // activated, not answered yet
    HWND okButton_ = nullptr;
    std::function<void(HWND)> whileOpen_;
    Seen seen_;
};
