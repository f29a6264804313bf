// The installer, run under Wine: silent installs for the current user, for all
// users and with no choice given, each followed by the files, the shortcut and
// the uninstall entry, the installed program started from its shortcut, and
// the quiet uninstall that the system's list of programs runs, which must
// leave nothing behind. Also the installer's own version information and texts.
//
// Installing over an installation, and a running program, are in
// upgrade_test.cpp.
//
//   installer_tests SETUP VALUES [OLDER] [GoogleTest options] [--expected_skips=...]
//   SETUP: the installer; VALUES: a folder holding the maker's texts it was
//   made with, one UTF-8 file each (Company, Copyright, Trademarks); OLDER:
//   an older version's installer, for the tests of installing over it.
#include "installation.h"
#include "windows_system.h"

#include "support/checked_run.h"

#include "win32/WideText.h"

#include <gtest/gtest.h>
#include <objbase.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

using namespace installer_test;
using namespace std::chrono_literals;

struct TMode {
    const char* name;
    const wchar_t* option;  // on the installer's command line
    bool allUsers;
    const wchar_t* modeSwitch;  // in the uninstall commands
};

void PrintTo(const TMode& mode, std::ostream* out) {
    *out << mode.name;
}

class InstallCycle : public testing::TestWithParam<TMode> {};

TEST_P(InstallCycle, InstallsStartsAndUninstallsWithoutTrace) {
    ASSERT_EQ(Leftovers(), "") << "installed before the test began";
    const TMode& mode = GetParam();
    const HKEY root = mode.allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    const HKEY otherRoot = mode.allUsers ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    const TPlaces places = Places(mode.allUsers);
    const std::wstring program = places.program();
    const std::wstring uninstaller = places.uninstaller();

    ASSERT_EQ(RunToEnd(Quoted(Setups().current) + L" /S" + mode.option), "exit code 0");
    // Silent, it starts nothing: a process it started would exist by now.
    EXPECT_FALSE(ProcessRuns(program));

    // The files and the entry in the system's list of programs.
    EXPECT_TRUE(FileExists(program)) << Utf8Text(program);
    EXPECT_TRUE(FileExists(uninstaller)) << Utf8Text(uninstaller);
    ASSERT_TRUE(KeyExists(root, UninstallKey));
    EXPECT_FALSE(KeyExists(otherRoot, UninstallKey));
    const auto value = [root](const wchar_t* name) {
        return RegistryString(root, UninstallKey, name).value_or(L"<missing>");
    };
    EXPECT_EQ(value(L"DisplayName"), Title());
    EXPECT_EQ(value(L"DisplayVersion"), WideText(TYVOLAN_VERSION));
    EXPECT_EQ(value(L"Publisher"), MakerText(L"Company"));
    EXPECT_EQ(Folded(value(L"DisplayIcon")), Folded(program + L",0"));
    EXPECT_EQ(Folded(value(L"InstallLocation")), Folded(places.folder));
    const std::wstring uninstall = Quoted(uninstaller) + L" " + mode.modeSwitch;
    EXPECT_EQ(Folded(value(L"UninstallString")), Folded(uninstall));
    EXPECT_EQ(Folded(value(L"QuietUninstallString")), Folded(uninstall + L" /S"));
    EXPECT_EQ(RegistryDword(root, UninstallKey, L"NoModify"), 1u);
    EXPECT_EQ(RegistryDword(root, UninstallKey, L"NoRepair"), 1u);
    // In KiB: at least the program, at most both files and a little.
    const ULONGLONG files = FileSize(program).value_or(0) + FileSize(uninstaller).value_or(0);
    const DWORD estimated = RegistryDword(root, UninstallKey, L"EstimatedSize").value_or(0);
    EXPECT_GE(estimated, FileSize(program).value_or(0) / 1024);
    EXPECT_LE(estimated, files / 1024 + 8);

    // The Start-menu shortcut, with the program's icon.
    ASSERT_TRUE(FileExists(places.shortcut)) << Utf8Text(places.shortcut);
    const TShortcut shortcut = ReadShortcut(places.shortcut);
    EXPECT_EQ(Folded(shortcut.target), Folded(program));
    EXPECT_EQ(Folded(shortcut.iconPath), Folded(program));
    EXPECT_EQ(shortcut.iconIndex, 0);

    // The installed program starts and shows its main window, and closes with it.
    {
        TProcess started(Quoted(shortcut.target));
        HWND window = nullptr;
        WaitUntil(
            [&] {
                window = FindProcessWindow(started.Id(), L"TForm1");
                return window != nullptr || !started.Running();
            },
            ProcessTimeout);
        EXPECT_NE(window, nullptr)
            << "no main window shown; the program: " << Ended(started.Wait(0ms));
        if (window) {
            EXPECT_EQ(WindowText(window), Title());
            // The way a silent install was seen to start nothing above sees
            // the program while it runs.
            EXPECT_TRUE(ProcessRuns(program)) << "the running program is not seen";
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        EXPECT_EQ(Ended(started.Wait(ProcessTimeout)), "exit code 0");
        EXPECT_FALSE(ProcessRuns(program)) << "seen after it ended";
    }

    EXPECT_EQ(UninstallQuietly(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, InstallCycle,
    testing::Values(TMode{"CurrentUser", L" /CurrentUser", false, L"/CurrentUser"},
                    TMode{"AllUsers", L" /AllUsers", true, L"/AllUsers"},
                    TMode{"NoChoiceMeansCurrentUser", L"", false, L"/CurrentUser"}),
    [](const testing::TestParamInfo<TMode>& info) { return std::string(info.param.name); });

TEST(Installer, CarriesTheProgramsAndTheMakersTextsInItsVersionInformation) {
    const struct {
        const wchar_t* name;
        std::wstring expected;
    } cases[] = {
        {L"ProductName", Title()},
        {L"ProductVersion", WideText(TYVOLAN_VERSION)},
        {L"FileVersion", WideText(TYVOLAN_VERSION)},
        {L"CompanyName", MakerText(L"Company")},
        {L"LegalCopyright", MakerText(L"Copyright")},
        {L"LegalTrademarks", MakerText(L"Trademarks")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VersionString(Setups().current, c.name).value_or(L"<missing>"), c.expected)
            << Utf8Text(c.name);
    }
}

TEST(Installer, SpeaksUkrainianAndCancelledInstallsNothing) {
    ASSERT_EQ(Leftovers(), "") << "installed before the test began";
    TProcess setup(Quoted(Setups().current));
    HWND window = nullptr;
    WaitUntil(
        [&] {
            window = FindProcessWindow(setup.Id(), L"");
            return window != nullptr || !setup.Running();
        },
        ProcessTimeout);
    ASSERT_NE(window, nullptr) << "the installer showed no window";
    EXPECT_EQ(WindowText(window), Title() + L" Встановлення");
    EXPECT_NE(FindChildWithText(window, L"&Далі >"), nullptr);
    EXPECT_NE(FindChildWithText(window, L"Скасувати"), nullptr);

    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_NE(Ended(setup.Wait(ProcessTimeout)), "still running");
    EXPECT_EQ(Leftovers(), "");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleTest(&argc, argv);
    checked_run::TakeExpectedSkips(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: installer_tests SETUP VALUES [OLDER] [GoogleTest options]\n");
        return 2;
    }
    installer_test::Setups() = {argv[1], argv[2], argc == 4 ? argv[3] : L""};
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return checked_run::RunAllTests();
}
