// The windows as the older systems the program supports answer it, which the
// tests' Wine (a Windows 10 to the program) never does: Windows 7 without the
// shell's scaling library, the per-density functions of Windows 10 or the
// LOAD_LIBRARY_SEARCH_ flags, and aware of the system's density only; Windows
// 8.1 with the shell's scaling and aware of each screen's density as its
// first version was. Both lay the windows out by the design at the run's
// density (window_tests_144dpi runs them again at 144).
#include "designed_places.h"
#include "loader_answers.h"
#include "program_windows.h"
#include "real_input.h"

#include "win32/SystemLibrary.h"

#include "support/named_case.h"

#include <cwctype>
#include <string>
#include <vector>

namespace {

// DPI_AWARENESS_CONTEXT_SYSTEM_AWARE and _PER_MONITOR_AWARE, which headers
// for Windows 7 do not have.
const auto SystemAware = reinterpret_cast<HANDLE>(-2);
const auto PerMonitorAware = reinterpret_cast<HANDLE>(-3);

// Windows 10's, which neither older system has.
const std::vector<std::string> Windows10Functions = {"GetDpiForWindow", "AdjustWindowRectExForDpi",
                                                     "GetSystemMetricsForDpi",
                                                     "SystemParametersInfoForDpi"};

struct OlderSystem {
    std::string name;
    bool shellScaling;  // shcore.dll, with GetDpiForMonitor: from Windows 8.1
    HANDLE awareness;   // what a manifest asking for per-monitor gets there
};

// The thread's windows made as aware of densities as `awareness` says while
// one lives; the tests' Wine has the function, as Windows 10 does.
class ThreadAwareness {
public:
    explicit ThreadAwareness(HANDLE awareness) {
        set_ = UserFunction<Set>("SetThreadDpiAwarenessContext");
        if (set_ != nullptr) {
            before_ = set_(awareness);
        }
    }
    ~ThreadAwareness() {
        if (before_ != nullptr) {
            set_(before_);
        }
    }
    ThreadAwareness(const ThreadAwareness&) = delete;
    ThreadAwareness& operator=(const ThreadAwareness&) = delete;

    bool set() const { return before_ != nullptr; }

private:
    using Set = HANDLE WINAPI(HANDLE);
    Set* set_ = nullptr;
    HANDLE before_ = nullptr;
};

class OlderWindows : public ProgramWindows, public testing::WithParamInterface<OlderSystem> {
protected:
    void SetUp() override {
        awareness_ = std::make_unique<ThreadAwareness>(GetParam().awareness);
        ASSERT_TRUE(awareness_->set()) << "the thread's awareness of densities cannot be set";
        answers_ = std::make_unique<TLoaderAnswers>();
        for (const std::string& function : Windows10Functions) {
            answers_->Missing(function);
        }
        if (!GetParam().shellScaling) {
            answers_->MissingLibrary(L"shcore.dll");
            answers_->WithoutSearchFlags();
        }
        ProgramWindows::SetUp();
    }

    void TearDown() override {
        ProgramWindows::TearDown();
        answers_.reset();
        awareness_.reset();
    }

    static SIZE ClientSize(HWND window) {
        RECT client{};
        GetClientRect(window, &client);
        return {client.right, client.bottom};
    }

    std::unique_ptr<ThreadAwareness> awareness_;
    std::unique_ptr<TLoaderAnswers> answers_;
};

TEST_P(OlderWindows, LaysBothWindowsOutByTheDesignAtTheScreensDensity) {
    ChooseAboutFromTheMenu();
    ASSERT_TRUE(about_->IsShown());
    // The program asked, and had its answer: no pointer kept from before.
    EXPECT_TRUE(answers_->Asked("GetDpiForWindow"));
    EXPECT_TRUE(answers_->Asked("AdjustWindowRectExForDpi"));
    EXPECT_EQ(answers_->Asked("GetDpiForMonitor"), GetParam().shellScaling);

    const SIZE main = ClientSize(form_->Handle());
    EXPECT_EQ(main.cx, AtDpi(520));
    EXPECT_EQ(main.cy, AtDpi(621));
    const SIZE about = ClientSize(about_->Handle());
    EXPECT_EQ(about.cx, AtDpi(655));
    EXPECT_EQ(about.cy, AtDpi(322));
    EXPECT_EQ(MisplacedInMainWindow(*form_, ExpectedDpi), "");
    EXPECT_EQ(MisplacedInAboutWindow(*about_, ExpectedDpi), "");
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control("Edit1"), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -FontPixelsAtDpi(24));
}

INSTANTIATE_TEST_SUITE_P(Systems, OlderWindows,
                         testing::Values(OlderSystem{"Windows7", false, SystemAware},
                                         OlderSystem{"Windows81", true, PerMonitorAware}),
                         CaseName());

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) {
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return text;
}

// Windows 7 without its update of 2011 refuses LOAD_LIBRARY_SEARCH_SYSTEM32:
// a DLL not yet loaded is then loaded by its full path in the system's folder.
TEST(SystemLibraryOnWindows7, LoadsFromTheSystemsFolderWithoutTheSearchFlags) {
    const wchar_t* const dll = L"wtsapi32.dll";
    ASSERT_EQ(GetModuleHandleW(dll), nullptr) << "already loaded: the lookup would not load it";
    TLoaderAnswers answers;
    answers.WithoutSearchFlags();
    const HMODULE loaded = SystemLibrary(dll);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(answers.searchFlagsRefused(), 1);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(loaded, path, MAX_PATH);
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    EXPECT_EQ(Lower(path), Lower(std::wstring(system) + L"\\" + dll));
}

}  // namespace
