// The program's own chain of procedures in front of a control's: the order
// the procedures see a message in, a procedure leaving from inside, messages
// that nest, and the control's own procedure given back.
#include "win32/ControlSubclass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends messages through a hidden EDIT control on which one procedure, Record, is installed under
// several ids, so the order can be checked both ways. On the way in, each call adds an entry to
// the shared list seen; on the way back, each adds a decimal digit to the probe's result. The
// fixture makes a fresh control and empties the list for each test, and keeps the control's first
// window procedure to compare with later.
constexpr UINT Probe = WM_APP + 1;
constexpr UINT Nested = WM_APP + 2;

std::vector<std::string> seen;

// Records "<name>:<data>" for the probe messages and passes everything on;
// id 2 leaves the chain at its first probe, id 3 sends a nested message.
LRESULT CALLBACK Record(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                        DWORD_PTR data) {
    if (message == Probe || message == Nested) {
        seen.push_back((message == Nested ? "nested " : "") + std::to_string(id) + ":" +
                       std::to_string(data));
        // Leaves before passing the message on, so the call below has to find the next procedure
        // although this one's entry is already removed.
        if (message == Probe && id == 2) {
            RemoveControlSubclass(control, &Record, id);
        }
        // Only the probe sends the nested message; were Nested to send it too, id 3 would call
        // itself without end.
        if (message == Probe && id == 3) {
            SendMessageW(control, Nested, 0, 0);
        }
    } else if (message == WM_NCDESTROY) {
        seen.push_back("gone " + std::to_string(id));
    }
    const LRESULT result = DefControlSubclassProc(control, message, wParam, lParam);
    // The digits read from the newest procedure's id backwards: with 4 in front of 1 the control's
    // 0 becomes 1, then 1 * 10 + 4 = 14. Nested results pass unchanged.
    return message == Probe ? result * 10 + static_cast<LRESULT>(id) : result;
}

class ControlSubclass : public testing::Test {
protected:
    void SetUp() override {
        seen.clear();
        control_ = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(control_, nullptr);
        // Read before any procedure is installed, or it would not be the control's own.
        own_ = GetWindowLongPtrW(control_, GWLP_WNDPROC);
    }
    void TearDown() override {
        // One test destroys the control itself.
        if (IsWindow(control_)) {
            DestroyWindow(control_);
        }
    }
    HWND control_ = nullptr;
    LONG_PTR own_ = 0;
};

TEST_F(ControlSubclass, PassesAMessageFromTheNewestProcedureToTheControlsOwn) {
    ASSERT_TRUE(SetControlSubclass(control_, &Record, 1, 10));
    ASSERT_TRUE(SetControlSubclass(control_, &Record, 4, 40));
    // Had setting id 1 again moved it to the front, the probe would return 41, not 14.
    ASSERT_TRUE(SetControlSubclass(control_, &Record, 1, 11));  // new data, same place
    // The edit control answers an unknown message with 0; each procedure
    // appends its id to the result on the way back.
    EXPECT_EQ(SendMessageW(control_, Probe, 0, 0), 14);
    EXPECT_EQ(seen, (std::vector<std::string>{"4:40", "1:11"}));
    DWORD_PTR data = 0;
    EXPECT_TRUE(GetControlSubclass(control_, &Record, 1, &data));
    EXPECT_EQ(data, 11U);
    EXPECT_FALSE(GetControlSubclass(control_, &Record, 5, &data));
    // The control's own behaviour stays.
    SetWindowTextW(control_, L"42");
    wchar_t text[8] = {};
    GetWindowTextW(control_, text, 8);
    EXPECT_STREQ(text, L"42");
}

TEST_F(ControlSubclass, AProcedureLeavingFromInsideStillPassesTheMessageOn) {
    SetControlSubclass(control_, &Record, 1, 10);
    SetControlSubclass(control_, &Record, 2, 20);
    SetControlSubclass(control_, &Record, 4, 40);
    // 0, 1, 12, 124: id 2 still adds its digit to the probe in which it leaves, and is absent from
    // the next one.
    EXPECT_EQ(SendMessageW(control_, Probe, 0, 0), 124);
    EXPECT_EQ(SendMessageW(control_, Probe, 0, 0), 14);
    EXPECT_EQ(seen, (std::vector<std::string>{"4:40", "2:20", "1:10", "4:40", "1:10"}));
    EXPECT_FALSE(GetControlSubclass(control_, &Record, 2, nullptr));
}

TEST_F(ControlSubclass, AMessageSentFromInsideTakesTheWholeChainAndTheFirstGoesOn) {
    SetControlSubclass(control_, &Record, 1, 10);
    SetControlSubclass(control_, &Record, 3, 30);
    SetControlSubclass(control_, &Record, 4, 40);
    // 0, 1, 13, 134: the nested message starts again at the newest procedure, yet the outer one
    // then resumes at id 1, so each message needs a place of its own in the chain.
    EXPECT_EQ(SendMessageW(control_, Probe, 0, 0), 134);
    EXPECT_EQ(seen, (std::vector<std::string>{"4:40", "3:30", "nested 4:40", "nested 3:30",
                                              "nested 1:10", "1:10"}));
}

TEST_F(ControlSubclass, TheControlGetsItsOwnProcedureBackWhenTheLastLeaves) {
    SetControlSubclass(control_, &Record, 1, 10);
    SetControlSubclass(control_, &Record, 2, 20);
    EXPECT_NE(GetWindowLongPtrW(control_, GWLP_WNDPROC), own_);
    RemoveControlSubclass(control_, &Record, 1);
    // The chain becomes empty while its last procedure is still handling a message.
    SendMessageW(control_, Probe, 0, 0);  // 2 leaves from inside
    EXPECT_EQ(GetWindowLongPtrW(control_, GWLP_WNDPROC), own_);
    seen.clear();
    EXPECT_EQ(SendMessageW(control_, Probe, 0, 0), 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ControlSubclass, EveryProcedureSeesTheControlGoAndTheChainIsForgotten) {
    SetControlSubclass(control_, &Record, 1, 10);
    SetControlSubclass(control_, &Record, 4, 40);
    const HWND control = control_;
    DestroyWindow(control);
    // Newest first, as with other messages.
    EXPECT_EQ(seen, (std::vector<std::string>{"gone 4", "gone 1"}));
    EXPECT_FALSE(GetControlSubclass(control, &Record, 1, nullptr));
}

TEST_F(ControlSubclass, RefusesAControlOfAnotherThread) {
    // A control made by a thread that keeps it until told to end.
    struct Other {
        HWND control = nullptr;
        // Manual-reset and unsignalled at first, so a wait succeeds even when the event was set
        // before it began.
        HANDLE made = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        HANDLE end = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    } other;
    const HANDLE thread = CreateThread(
        nullptr, 0,
        [](void* parameter) -> DWORD {
            auto& o = *static_cast<Other*>(parameter);
            o.control = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
            SetEvent(o.made);
            // Only the thread that made a window can destroy it, so it stays alive here. It
            // handles no messages meanwhile; one sent to its control from the test's thread would
            // block.
            WaitForSingleObject(o.end, INFINITE);
            DestroyWindow(o.control);
            return 0;
        },
        &other, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(other.made, INFINITE);
    ASSERT_TRUE(IsWindow(other.control));
    EXPECT_FALSE(SetControlSubclass(other.control, &Record, 1, 10));
    // The thread uses both events and the struct on this stack, so it has to end before the
    // handles are closed.
    SetEvent(other.end);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    CloseHandle(other.made);
    CloseHandle(other.end);
    // A null procedure is refused even for a control of this thread.
    EXPECT_FALSE(SetControlSubclass(control_, nullptr, 1, 10));
}

}  // namespace
