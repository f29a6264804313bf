// Installing over an installation of an older or the same version, and the
// installed program running while the installer would replace it or the
// uninstaller delete it: silent, they change nothing and end with exit code
// 3; shown, they ask the user to close it, go on when asked to retry and
// change nothing when cancelled. The finish page's offer to start the program.
#include "installation.h"
#include "windows_system.h"

#include "win32/WideText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace installer_test;
using namespace std::chrono_literals;

#define REQUIRE_OLDER_SETUP()                                                                      \
    if (Setups().older.empty()) {                                                                  \
        GTEST_SKIP() << "no older installer on the command line";                                  \
    }

std::wstring InstalledVersion() {
    return RegistryString(HKEY_CURRENT_USER, UninstallKey, L"DisplayVersion")
        .value_or(L"<missing>");
}

std::wstring Silently(const std::wstring& setup) {
    return Quoted(setup) + L" /S";
}

// The uninstaller run where it is (_?=), so that its exit code is its own and
// not that of the copy it would otherwise start and leave running.
std::wstring UninstallInPlace(const TPlaces& places, const std::wstring& options) {
    return Quoted(places.uninstaller()) + options + L" _?=" + places.folder;
}

// The installed program, started, with its main window; closed as the user
// closes it when the test ends, if it still runs.
class TRunningProgram {
public:
    explicit TRunningProgram(const std::wstring& path) : process_(Quoted(path)) {
        WaitUntil(
            [this] {
                window_ = FindProcessWindow(process_.Id(), L"TForm1");
                return window_ != nullptr || !process_.Running();
            },
            ProcessTimeout);
    }
    ~TRunningProgram() { Close(); }

    HWND Window() const { return window_; }

    // Closes the main window and says how the program ended.
    std::string Close() {
        if (window_ && process_.Running()) {
            PostMessageW(window_, WM_CLOSE, 0, 0);
        }
        return Ended(process_.Wait(ProcessTimeout));
    }

private:
    TProcess process_;
    HWND window_ = nullptr;
};

// Presses the shown installer's or uninstaller's default button, page after
// page, until it shows a message box with a Retry button, which it returns.
HWND PressOnUntilAsked(TProcess& setup) {
    HWND box = nullptr;
    WaitUntil(
        [&] {
            box = FindProcessWindowWithChild(setup.Id(), IDRETRY);
            if (box || !setup.Running()) {
                return true;
            }
            if (const HWND window = FindProcessWindow(setup.Id(), L"")) {
                PressButton(window, IDOK);
            }
            return false;
        },
        ProcessTimeout);
    return box;
}

TEST(Upgrade, ReplacesAnOlderOrTheSameVersionUnderOneEntryAndOneShortcut) {
    REQUIRE_OLDER_SETUP();
    ASSERT_EQ(Leftovers(), "") << "installed before the test began";
    const TPlaces places = Places(false);
    ASSERT_EQ(RunToEnd(Silently(Setups().current)), "exit code 0");
    const auto current = FileBytes(places.program());
    ASSERT_TRUE(current);
    ASSERT_EQ(UninstallQuietly(), "");

    const struct {
        const char* over;
        const std::wstring& setup;
    } cases[] = {{"an older version", Setups().older}, {"the same version", Setups().current}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.over);
        ASSERT_EQ(RunToEnd(Silently(c.setup)), "exit code 0");
        if (&c.setup == &Setups().older) {
            ASSERT_FALSE(FileBytes(places.program()) == current)
                << "the older installer holds this program: replacing it would not show";
        }
        ASSERT_EQ(RunToEnd(Silently(Setups().current)), "exit code 0");
        EXPECT_TRUE(FileBytes(places.program()) == current) << "the program was not replaced";
        EXPECT_EQ(InstalledVersion(), WideText(TYVOLAN_VERSION));
        EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, UninstallKey));
        EXPECT_EQ(ShortcutsTo(places.program()), 1);
        EXPECT_EQ(UninstallQuietly(), "");
    }
}

// An older version installed for the current user, and its program running.
class RunningProgram : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_OLDER_SETUP();
        ASSERT_EQ(Leftovers(), "") << "installed before the test began";
        ASSERT_EQ(RunToEnd(Silently(Setups().older)), "exit code 0");
        older_ = FileBytes(places_.program());
        olderVersion_ = InstalledVersion();
        running_.emplace(places_.program());
        ASSERT_NE(running_->Window(), nullptr) << "the installed program showed no window";
    }

    const TPlaces places_ = Places(false);
    std::optional<std::string> older_;
    std::wstring olderVersion_;
    std::optional<TRunningProgram> running_;
};

TEST_F(RunningProgram, SilentInstallerAndUninstallerChangeNothingAndEndWithExitCode3) {
    EXPECT_EQ(RunToEnd(Silently(Setups().current)),
              "exit code " + std::to_string(ExitProgramRunning));
    EXPECT_TRUE(FileBytes(places_.program()) == older_) << "the program was replaced";
    EXPECT_EQ(InstalledVersion(), olderVersion_);

    EXPECT_EQ(RunToEnd(UninstallInPlace(places_, L" /S")),
              "exit code " + std::to_string(ExitProgramRunning));
    EXPECT_TRUE(FileBytes(places_.program()) == older_) << "the program was deleted";
    EXPECT_TRUE(FileExists(places_.uninstaller()));
    EXPECT_TRUE(FileExists(places_.shortcut));
    EXPECT_EQ(InstalledVersion(), olderVersion_);

    EXPECT_TRUE(IsWindow(running_->Window())) << "the running program was closed";
    EXPECT_EQ(running_->Close(), "exit code 0");
    // Closed, it is replaced.
    ASSERT_EQ(RunToEnd(Silently(Setups().current)), "exit code 0");
    EXPECT_FALSE(FileBytes(places_.program()) == older_) << "the program was not replaced";
    EXPECT_EQ(InstalledVersion(), WideText(TYVOLAN_VERSION));
    EXPECT_EQ(UninstallQuietly(), "");
}

TEST_F(RunningProgram, ShownInstallerAsksToCloseItThenOffersToStartTheNewOne) {
    TProcess setup(Quoted(Setups().current));
    const HWND box = PressOnUntilAsked(setup);
    ASSERT_NE(box, nullptr) << "not asked to close the program; the installer: "
                            << Ended(setup.Wait(0ms));
    EXPECT_NE(FindChildContaining(box, L"«" + Title() + L"» зайнятий"), nullptr);
    EXPECT_TRUE(FileBytes(places_.program()) == older_) << "replaced before the user answered";

    ASSERT_EQ(running_->Close(), "exit code 0");
    ASSERT_TRUE(PressButton(box, IDRETRY));

    // The finish page, its offer to start the program ticked.
    HWND page = nullptr;
    HWND start = nullptr;
    WaitUntil(
        [&] {
            page = FindProcessWindow(setup.Id(), L"");
            start = page ? FindChildWithText(page, L"&Запустити " + Title()) : nullptr;
            return start != nullptr || !setup.Running();
        },
        ProcessTimeout);
    ASSERT_NE(start, nullptr) << "no finish page; the installer: " << Ended(setup.Wait(0ms));
    EXPECT_EQ(SendMessageW(start, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(FileBytes(places_.program()) == older_) << "the program was not replaced";
    ASSERT_TRUE(PressButton(page, IDOK));
    EXPECT_EQ(Ended(setup.Wait(ProcessTimeout)), "exit code 0");

    // The new program, started as the user who installed it.
    HWND started = nullptr;
    WaitUntil(
        [&] {
            started = FindImageWindow(places_.program(), L"TForm1");
            return started != nullptr;
        },
        ProcessTimeout);
    ASSERT_NE(started, nullptr) << "the installed program was not started";
    EXPECT_EQ(WindowText(started), Title());
    PostMessageW(started, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !ProcessRuns(places_.program()); }, ProcessTimeout));
    EXPECT_EQ(UninstallQuietly(), "");
}

TEST_F(RunningProgram, ShownUninstallerAsksToCloseItAndCancellingChangesNothing) {
    const std::string installed = Leftovers();
    TProcess uninstall(UninstallInPlace(places_, L""));
    const HWND box = PressOnUntilAsked(uninstall);
    ASSERT_NE(box, nullptr) << "not asked to close the program; the uninstaller: "
                            << Ended(uninstall.Wait(0ms));
    EXPECT_NE(FindChildContaining(box, L"«" + Title() + L"» зайнятий"), nullptr);
    ASSERT_TRUE(PressButton(box, IDCANCEL));
    EXPECT_EQ(Ended(uninstall.Wait(ProcessTimeout)), "exit code 1");
    EXPECT_EQ(Leftovers(), installed);
    EXPECT_TRUE(FileBytes(places_.program()) == older_) << "the program was deleted";
    EXPECT_TRUE(FileExists(places_.uninstaller()));

    EXPECT_EQ(running_->Close(), "exit code 0");
    EXPECT_EQ(UninstallQuietly(), "");
}

}  // namespace
