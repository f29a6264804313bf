// What the installer tests read from Windows and do to it: processes, the
// registry, files, shortcuts and top-level windows. Wide strings throughout.
#pragma once

#include <windows.h>

#include <shtypes.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace installer_test {

// The whole of a UTF-8 file; throws std::runtime_error when it cannot be read.
std::wstring ReadUtf8File(const std::wstring& path);
// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> FileBytes(const std::wstring& path);

// A started process, ended by the destructor if it is still running.
class TProcess {
public:
    // Starts COMMAND_LINE; throws std::runtime_error when it cannot be started.
    explicit TProcess(const std::wstring& commandLine);
    ~TProcess();
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    DWORD Id() const { return id_; }
    bool Running() const;
    // The exit code, or nothing when the process is still running after TIMEOUT.
    std::optional<DWORD> Wait(std::chrono::milliseconds timeout);

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

// Calls DONE until it holds or TIMEOUT has passed; says whether it held.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

bool KeyExists(HKEY root, const std::wstring& key);
std::optional<std::wstring> RegistryString(HKEY root, const std::wstring& key,
                                           const std::wstring& name);
std::optional<DWORD> RegistryDword(HKEY root, const std::wstring& key, const std::wstring& name);

bool FileExists(const std::wstring& path);
bool DirectoryExists(const std::wstring& path);
std::optional<ULONGLONG> FileSize(const std::wstring& path);

// A known folder (FOLDERID_...), or nothing where the system has none.
std::optional<std::wstring> KnownFolder(const KNOWNFOLDERID& id);

struct TShortcut {
    std::wstring target;
    std::wstring iconPath;
    int iconIndex = 0;
};
// What the shortcut file at PATH points to; throws std::runtime_error when it
// cannot be read.
TShortcut ReadShortcut(const std::wstring& path);

// A string of the version information of the file at PATH, in its first
// translation: e.g. "CompanyName".
std::optional<std::wstring> VersionString(const std::wstring& path, const std::wstring& name);

// The full path of the file that process PROCESS_ID runs, or nothing.
std::optional<std::wstring> ProcessImage(DWORD processId);
// Whether a process runs the file at PATH (compared without regard to case).
bool ProcessRuns(const std::wstring& path);

// A visible top-level window of process PROCESS_ID whose class is CLASS_NAME
// (any class when empty), or nullptr.
HWND FindProcessWindow(DWORD processId, const std::wstring& className);
// A visible top-level window of class CLASS_NAME of a process that runs the
// file at PATH, or nullptr.
HWND FindImageWindow(const std::wstring& path, const std::wstring& className);
// A visible top-level window of process PROCESS_ID holding a child of
// identifier CHILD_ID (a message box's IDRETRY, say), or nullptr.
HWND FindProcessWindowWithChild(DWORD processId, int childId);
// A child window of PARENT, at any depth, showing TEXT, or nullptr.
HWND FindChildWithText(HWND parent, const std::wstring& text);
// A child window of PARENT, at any depth, whose text holds PART, or nullptr.
HWND FindChildContaining(HWND parent, const std::wstring& part);
// Presses the button of identifier ID in the dialog WINDOW, as a click does,
// without waiting for what it starts; says whether there was such a button,
// shown and enabled.
bool PressButton(HWND window, int id);

}  // namespace installer_test
