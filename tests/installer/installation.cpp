/*
 * Predicts where an installation puts its folder and shortcut, and looks at the registry and file
 * system to see what is really there. Places supplies the paths and Leftovers probes them for both
 * kinds of installation, together with both uninstall keys. UninstallQuietly runs the registered
 * commands and then polls Leftovers until nothing remains. Setups holds the state shared by the
 * tests and must be filled before MakerText reads from its folder.
 */
#include "installation.h"

#include "windows_system.h"

#include "forms/texts.h"
#include "win32/WideText.h"

#include <knownfolders.h>

#include <algorithm>
#include <cwctype>

namespace installer_test {

TSetups& Setups() {
    static TSetups setups;
    return setups;
}

const std::wstring UninstallKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tyvolan";

std::wstring Title() {
    return WideText(forms::ApplicationTitle);
}

std::wstring MakerText(const std::wstring& name) {
    return ReadUtf8File(Setups().values + L"\\" + name);
}

std::wstring Quoted(const std::wstring& path) {
    return L"\"" + path + L"\"";
}

std::wstring Folded(std::wstring path) {
    std::transform(path.begin(), path.end(), path.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return path;
}

// An empty exit code stands for a wait that ran out.
std::string Ended(std::optional<DWORD> exitCode) {
    return exitCode ? "exit code " + std::to_string(*exitCode) : std::string("still running");
}

// A folder the system cannot name makes value() throw. The fallback argument is evaluated even
// when it is not needed, so the local application data folder must resolve for each per-user call.
TPlaces Places(bool allUsers) {
    const std::wstring shortcutName = L"\\" + Title() + L".lnk";
    if (allUsers) {
        return {KnownFolder(FOLDERID_ProgramFiles).value() + L"\\Tyvolan",
                KnownFolder(FOLDERID_CommonPrograms).value() + shortcutName};
    }
    // The installer's own fallback where the system knows no per-user programs folder.
    const std::wstring programs =
        KnownFolder(FOLDERID_UserProgramFiles)
            .value_or(KnownFolder(FOLDERID_LocalAppData).value() + L"\\Programs");
    return {programs + L"\\Tyvolan", KnownFolder(FOLDERID_Programs).value() + shortcutName};
}

std::string Leftovers() {
    std::string found;
    const auto note = [&found](bool present, const std::wstring& what) {
        if (present) {
            found += Utf8Text(what) + "\n";
        }
    };
    note(KeyExists(HKEY_CURRENT_USER, UninstallKey), L"HKCU\\" + UninstallKey);
    note(KeyExists(HKEY_LOCAL_MACHINE, UninstallKey), L"HKLM\\" + UninstallKey);
    for (const bool allUsers : {false, true}) {
        const TPlaces places = Places(allUsers);
        note(DirectoryExists(places.folder), places.folder);
        note(FileExists(places.shortcut), places.shortcut);
    }
    return found;
}

std::string RunToEnd(const std::wstring& commandLine) {
    TProcess process(commandLine);
    return Ended(process.Wait(ProcessTimeout));
}

std::string UninstallQuietly() {
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        if (const auto command = RegistryString(root, UninstallKey, L"QuietUninstallString")) {
            // The first failure returns at once, so a failing current-user uninstall leaves the
            // all-users one untried.
            if (const std::string ended = RunToEnd(*command); ended != "exit code 0") {
                return "the quiet uninstall ended with " + ended + "\n";
            }
        }
    }
    // The uninstaller runs on from a copy of itself, so that it can delete its own file.
    WaitUntil([] { return Leftovers().empty(); }, ProcessTimeout);
    // Looked up afresh, so after a timeout the result names what is still there.
    return Leftovers();
}

int ShortcutsTo(const std::wstring& program) {
    int count = 0;
    for (const KNOWNFOLDERID* folder : {&FOLDERID_Programs, &FOLDERID_CommonPrograms}) {
        const auto path = KnownFolder(*folder);
        if (!path) {
            continue;
        }
        WIN32_FIND_DATAW found{};
        const HANDLE search = FindFirstFileW((*path + L"\\*.lnk").c_str(), &found);
        // No match also ends here, and there is then no handle to close.
        if (search == INVALID_HANDLE_VALUE) {
            continue;
        }
        // The first entry is already in found, so it is examined before the next is fetched.
        // Subfolders are not searched.
        do {
            if (Folded(ReadShortcut(*path + L"\\" + found.cFileName).target) == Folded(program)) {
                ++count;
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    return count;
}

}  // namespace installer_test
