// What the installer tests share: the installers under test, where an
// installation goes, and what it leaves behind.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <windows.h>

namespace installer_test {

// The installers under test, set by main from the command line.
struct TSetups {
    std::wstring current;  // the installer of this build
    std::wstring values;   // the folder of the maker's texts it was made with
    std::wstring older;    // an older version's, holding another program file; may be empty
};
TSetups& Setups();

extern const std::wstring UninstallKey;
// Generous: Wine starts a process in well under a second, but the machine may be busy.
constexpr std::chrono::milliseconds ProcessTimeout = std::chrono::seconds(60);
// The exit code of a silent run that found the program running.
constexpr DWORD ExitProgramRunning = 3;

std::wstring Title();
// The maker's text NAME the installer was made with.
std::wstring MakerText(const std::wstring& name);
std::wstring Quoted(const std::wstring& path);
// Windows paths compare without regard to case.
std::wstring Folded(std::wstring path);
// "exit code N" or "still running", for comparing with what a test expects.
std::string Ended(std::optional<DWORD> exitCode);

// Where an installation for all users or for the current user puts the
// program and its shortcut.
struct TPlaces {
    std::wstring folder;
    std::wstring shortcut;
    std::wstring program() const { return folder + L"\\tyvolan.exe"; }
    std::wstring uninstaller() const { return folder + L"\\uninstall.exe"; }
};
TPlaces Places(bool allUsers);

// What any installation has left behind, one line each; empty when nothing.
std::string Leftovers();

// Runs COMMAND_LINE and returns how it ended, as Ended says it.
std::string RunToEnd(const std::wstring& commandLine);

// Uninstalls whatever is installed as the list of programs does it, quietly,
// and returns what is left behind (Leftovers), or how an uninstaller ended
// when that was not with exit code 0.
std::string UninstallQuietly();

// The number of Start-menu shortcuts, the user's and all users', to PROGRAM.
int ShortcutsTo(const std::wstring& program);

}  // namespace installer_test
