// The error box, and the edge of the window procedures where every exception
// stops and is shown.
#include "box_answerer.h"
#include "program_windows.h"
#include "real_input.h"

#include "win32/ErrorDisplay.h"
#include "win32/Window.h"

#include "support/named_case.h"

#include <stdexcept>
#include <string>

namespace {

const std::wstring Title = L"Тиволан для Супер Лото ®";

struct MessageCase {
    std::string name;
    std::string what;  // UTF-8, as exceptions carry it
    // What the box shows for it: a full stop is added unless the message already ends in one, so
    // "Done." stays "Done.", and a byte that is not UTF-8, such as 0xff, comes out as U+FFFD.
    std::wstring text;
};

class ErrorBox : public testing::TestWithParam<MessageCase> {};

TEST_P(ErrorBox, ShowsTheMessageWithTheTitleAndTheStopIcon) {
    // Made before the call, as it has to be there when the box opens; what it saw is read once
    // ShowError has returned.
    const BoxAnswerer answerer;
    ShowError(nullptr, GetParam().what);
    ASSERT_EQ(answerer.seen().boxes, 1);
    EXPECT_EQ(answerer.seen().text, GetParam().text);
    EXPECT_EQ(answerer.seen().caption, Title);
    EXPECT_TRUE(answerer.seen().stopIcon);
    EXPECT_EQ(answerer.seen().buttons.size(), 1u);
    EXPECT_FALSE(answerer.seen().onTop);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBox,
    testing::Values(MessageCase{"ConversionError", "'ab' is not a valid integer value",
                                L"'ab' is not a valid integer value."},
                    // What the user typed comes back as typed.
                    MessageCase{"CyrillicTyped", "'Жу' is not a valid integer value",
                                L"'Жу' is not a valid integer value."},
                    MessageCase{"MarkupAsTyped", "'<b>x</b>' is not a valid integer value",
                                L"'<b>x</b>' is not a valid integer value."},
                    MessageCase{"EndsInAFullStop", "Done.", L"Done."},
                    MessageCase{"BytesThatAreNotUtf8", "'\xff' is no number",
                                L"'\xfffd' is no number."}),
    CaseName());

TEST(ErrorBox, AnErrorWhileABoxIsOpenIsNotShownOverIt) {
    // Stays -1 if the callback never runs, which no count of boxes could be.
    int inner = -1;
    BoxAnswerer* outer = nullptr;
    const BoxAnswerer answerer([&](HWND) {
        ShowError(nullptr, "second");
        inner = outer->seen().boxes;
    });
    // The callback needs the very answerer it is handed to, so the pointer is filled in here,
    // after that one is made and before the first box can open and use it.
    outer = const_cast<BoxAnswerer*>(&answerer);
    ShowError(nullptr, "first");
    EXPECT_EQ(answerer.seen().boxes, 1);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(answerer.seen().text, L"first.");
}

// A window whose messages throw: what any of the program's windows would do
// if something failed inside it.
class Throwing : public TWindow {
public:
    Throwing() { CreateHandle(L"TyvolanThrowingTest", "throws", {true, true, false}, nullptr); }
    // Destroyed while the object is still a Throwing: a virtual call from the base class's
    // destructor would no longer reach OnMessage here.
    ~Throwing() override { DestroyHandle(); }

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_APP) {
            throw std::runtime_error("'7x' is not a valid integer value");
        }
        if (message == WM_APP + 1) {
            // Not derived from std::exception, so it carries no text to show; the box then has to
            // say "Unknown error."
            throw 42;
        }
        return DefWindowProcW(Handle(), message, wParam, lParam);
    }
    SIZE ClientSizeAt(UINT /*dpi*/) const override { return {200, 100}; }
    void ChangeDpi(UINT /*dpi*/) override {}
};

TEST(WindowProcedure, StopsEveryExceptionAndShowsIt) {
    Throwing window;
    for (const auto& [message, text] : {std::pair{WM_APP, L"'7x' is not a valid integer value."},
                                        std::pair{WM_APP + 1, L"Unknown error."}}) {
        // A new answerer for each message, so that its count starts again and one box means one
        // for this message.
        const BoxAnswerer answerer;
        EXPECT_EQ(SendMessageW(window.Handle(), message, 0, 0), 0);
        ASSERT_EQ(answerer.seen().boxes, 1);
        EXPECT_EQ(answerer.seen().text, text);
        EXPECT_EQ(answerer.seen().owner, window.Handle());
    }
    // The window goes on answering.
    EXPECT_TRUE(IsWindow(window.Handle()));
    // The six characters of "throws", answered through OnMessage as before.
    EXPECT_EQ(SendMessageW(window.Handle(), WM_GETTEXTLENGTH, 0, 0), 6);
}

}  // namespace
