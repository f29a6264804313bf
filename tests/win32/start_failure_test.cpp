// The error boxes that a failure to build a window shows: at start-up, where
// the program then ends with exit code 1, and on opening the About window,
// where it goes on. The failures are made with the import hook: a window
// class that cannot be created, a picture missing from the program.
#include "box_answerer.h"
#include "import_hook.h"
#include "program_windows.h"
#include "real_input.h"

#include "win32/Program.h"

#include "support/named_case.h"

#include <cwchar>
#include <optional>
#include <string>

namespace {

const std::wstring Title = L"Тиволан для Супер Лото ®";

struct FailureCase {
    std::string name;
    const wchar_t* refusedClass;    // or null
    const wchar_t* refusedPicture;  // or null
    std::wstring text;
};

// What the replacements refuse: windows of one class, or the paintings of one
// picture (its resources at every density: "ok", "ok_2x" ...).
std::wstring refusedClass;
std::wstring refusedPicture;
const TImportHook* refusing = nullptr;

HWND WINAPI RefusingCreateWindow(DWORD exStyle, const wchar_t* className, const wchar_t* title,
                                 DWORD style, int x, int y, int width, int height, HWND parent,
                                 HMENU menu, HINSTANCE instance, void* parameter) {
    if (!IS_INTRESOURCE(className) && _wcsicmp(className, refusedClass.c_str()) == 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return refusing->Original<decltype(CreateWindowExW)>()(
        exStyle, className, title, style, x, y, width, height, parent, menu, instance, parameter);
}

HRSRC WINAPI RefusingFindResource(HMODULE module, const wchar_t* name, const wchar_t* type) {
    if (!IS_INTRESOURCE(name) &&
        _wcsnicmp(name, refusedPicture.c_str(), refusedPicture.size()) == 0 &&
        (name[refusedPicture.size()] == L'\0' || name[refusedPicture.size()] == L'_')) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return refusing->Original<decltype(FindResourceW)>()(module, name, type);
}

// Refuses what the case says for as long as it lives.
class Refusal {
public:
    explicit Refusal(const FailureCase& c) {
        if (c.refusedClass != nullptr) {
            refusedClass = c.refusedClass;
            hook_.emplace("user32.dll", "CreateWindowExW",
                          reinterpret_cast<void*>(&RefusingCreateWindow));
        } else {
            refusedPicture = c.refusedPicture;
            hook_.emplace("kernel32.dll", "FindResourceW",
                          reinterpret_cast<void*>(&RefusingFindResource));
        }
        refusing = &*hook_;
    }
    ~Refusal() {
        hook_.reset();
        refusing = nullptr;
        refusedClass.clear();
        refusedPicture.clear();
    }
    Refusal(const Refusal&) = delete;
    Refusal& operator=(const Refusal&) = delete;

private:
    std::optional<TImportHook> hook_;
};

// The box of the program's error display, as the user sees it.
void ExpectErrorBox(const BoxAnswerer::Seen& seen, const std::wstring& text, HWND owner) {
    ASSERT_EQ(seen.boxes, 1);
    EXPECT_EQ(seen.caption, Title);
    EXPECT_EQ(seen.text, text);
    EXPECT_TRUE(seen.stopIcon);
    EXPECT_EQ(seen.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(seen.owner, owner);
}

// --- start-up ------------------------------------------------------------------

class FailingStart : public testing::TestWithParam<FailureCase> {};

TEST_P(FailingStart, ShowsItsBoxAndEndsWithExitCode1) {
    const FailureCase& c = GetParam();
    // Only so that a start-up that does not fail ends the case instead of hanging it.
    const UINT_PTR hang =
        SetTimer(nullptr, 0, 20'000, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(0); });
    int windowsWhileOpen = -1;
    int exitCode = -1;
    {
        const Refusal refusal(c);
        const BoxAnswerer answerer([&](HWND) {
            windowsWhileOpen =
                WindowsOfClass(TMainWindow::ClassName) + WindowsOfClass(TAboutWindow::ClassName);
        });
        exitCode = RunProgram(SW_SHOWNORMAL);
        ExpectErrorBox(answerer.seen(), c.text, nullptr);
    }
    KillTimer(nullptr, hang);
    EXPECT_EQ(exitCode, 1);
    // Nothing half-built is left on the screen behind the box, nor after it.
    EXPECT_EQ(windowsWhileOpen, 0);
    EXPECT_EQ(WindowsOfClass(TMainWindow::ClassName), 0);
    EXPECT_EQ(WindowsOfClass(TAboutWindow::ClassName), 0);
}

INSTANTIATE_TEST_SUITE_P(Causes, FailingStart,
                         testing::Values(FailureCase{"MainWindow", TMainWindow::ClassName, nullptr,
                                                     L"the window cannot be created."},
                                         FailureCase{"AboutWindow", TAboutWindow::ClassName,
                                                     nullptr, L"the window cannot be created."},
                                         FailureCase{"AControl", L"BUTTON", nullptr,
                                                     L"a control of the window cannot be created."},
                                         FailureCase{
                                             "APicture", nullptr, L"generate",
                                             L"the picture 'generate' is not in the program."}),
                         CaseName());

// --- the About window ----------------------------------------------------------

class FailingAbout : public ProgramWindows, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailingAbout, ShowsItsBoxOverTheMainWindowWhichGoesOn) {
    const FailureCase& c = GetParam();
    bool mainEnabledWhileOpen = true;
    {
        const Refusal refusal(c);
        const BoxAnswerer answerer(
            [&](HWND) { mainEnabledWhileOpen = IsWindowEnabled(form_->Handle()) != FALSE; });
        ChooseAboutFromTheMenu();
        ExpectErrorBox(answerer.seen(), c.text, form_->Handle());
    }
    EXPECT_FALSE(mainEnabledWhileOpen);
    EXPECT_FALSE(about_->IsShown());

    // The main window goes on as before, the keyboard where it was.
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    EXPECT_EQ(GetForegroundWindow(), form_->Handle());
    EXPECT_EQ(GetFocus(), Control("value1"));
    const auto grid = GridTexts();
    Click(Control("BitBtn1"), Middle(Control("BitBtn1")));
    EXPECT_NE(GridTexts(), grid);

    // Once the cause is gone, the menu shows the window.
    ChooseAboutFromTheMenu();
    EXPECT_TRUE(about_->IsShown());
    EXPECT_EQ(GetFocus(), about_->Control("BitBtn1"));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailingAbout,
    testing::Values(
        FailureCase{"ItsOkPicture", nullptr, L"ok", L"the picture 'ok' is not in the program."},
        FailureCase{"ItsPicture", nullptr, L"about", L"the picture 'about' is not in the program."},
        FailureCase{"AControl", L"STATIC", nullptr, L"a control of the window cannot be created."}),
    CaseName());

}  // namespace
