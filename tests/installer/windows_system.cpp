/*
 * Starts processes and looks at what they leave in the registry, the file system, shortcuts and on
 * the screen, through plain Win32 calls. A failed lookup gives an empty result, except that
 * ReadUtf8File, ReadShortcut, ProcessRuns and the TProcess constructor throw. The window searches
 * hand a predicate to FindWindowWhere, and the one bound to an image path goes on through
 * WindowProcess, ProcessImage and SamePath. Windows and processes come and go, so the upgrade
 * tests poll these lookups with WaitUntil. ReadShortcut needs COM initialised on the calling
 * thread.
 */
#include "windows_system.h"

#include "win32/WideText.h"

#include <shlobj.h>
#include <shobjidl.h>
#include <tlhelp32.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

namespace installer_test {

std::wstring ReadUtf8File(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + Utf8Text(path));
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return WideText(bytes);
}

std::optional<std::string> FileBytes(const std::wstring& path) {
    // Binary mode keeps line ends as they are on disk, so two results can be compared byte for
    // byte.
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TProcess::TProcess(const std::wstring& commandLine) {
    std::wstring writable = commandLine;  // CreateProcessW may write to it
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // With no application name given, Windows takes the program from the first token of the
    // command line, so a path with blanks must come quoted.
    if (!CreateProcessW(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
        throw std::runtime_error("cannot start " + Utf8Text(commandLine) + ": error " +
                                 std::to_string(GetLastError()));
    }
    CloseHandle(info.hThread);
    // The process handle stays open until the destructor: it keeps the exit code readable after
    // the end and the identifier from being given to another process.
    process_ = info.hProcess;
    id_ = info.dwProcessId;
}

TProcess::~TProcess() {
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_, 1);
        // TerminateProcess only starts the ending; the wait, at most five seconds, lets the
        // process be gone before the test goes on.
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

bool TProcess::Running() const {
    return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> TProcess::Wait(std::chrono::milliseconds timeout) {
    // A timeout of zero asks for the state without blocking. A wait that fails also gives nothing.
    if (WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return code;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        // The deadline is looked at only after a failed try, so DONE is called at least once even
        // with a timeout of zero, and once more after the last sleep. With 120 ms and a quick DONE
        // the tries fall at about 0, 50, 100 and 150 ms.
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool KeyExists(HKEY root, const std::wstring& key) {
    HKEY opened = nullptr;
    // A key that exists but may not be read counts as missing.
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(opened);
    return true;
}

std::optional<std::wstring> RegistryString(HKEY root, const std::wstring& key,
                                           const std::wstring& name) {
    DWORD bytes = 0;
    // The first call, without a buffer, only asks for the size in bytes; a value of another type
    // than REG_SZ is refused here.
    if (RegGetValueW(root, key.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring value(bytes / sizeof(wchar_t), L'\0');
    // A value that has grown since the first call no longer fits, and the result is then nothing.
    if (RegGetValueW(root, key.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value.data(),
                     &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The second call sets the size really written, terminating zero included: "1.2" takes 8
    // bytes, so 4 characters, and the loop below cuts them to 3.
    value.resize(bytes / sizeof(wchar_t));
    while (!value.empty() && value.back() == L'\0') {
        value.pop_back();
    }
    return value;
}

std::optional<DWORD> RegistryDword(HKEY root, const std::wstring& key, const std::wstring& name) {
    DWORD value = 0;
    DWORD bytes = sizeof value;
    if (RegGetValueW(root, key.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &bytes) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit too, so without the first test a
    // missing path would pass for a directory.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<ULONGLONG> FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
        return std::nullopt;
    }
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined. High 1 and low
    // 5 give 4294967301.
    return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::optional<std::wstring> KnownFolder(const KNOWNFOLDERID& id) {
    PWSTR path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(id, 0, nullptr, &path);
    std::optional<std::wstring> folder;
    if (SUCCEEDED(result)) {
        folder = path;
    }
    // The path must be freed whether the call succeeded or not; a null pointer is accepted.
    CoTaskMemFree(path);
    return folder;
}

namespace {

// Releases a COM interface when it goes out of scope.
template <class T> struct TReleased {
    // Filled in through its address by the call that creates the interface, and owned from then
    // on. A copy of this struct would release the same reference twice.
    T* pointer = nullptr;
    ~TReleased() {
        if (pointer) {
            pointer->Release();
        }
    }
};

void Check(HRESULT result, const char* what) {
    // Only negative results fail, so S_FALSE passes. The code is shown as unsigned decimal:
    // 0x80004005 reads 2147500037.
    if (FAILED(result)) {
        throw std::runtime_error(std::string(what) + " failed: HRESULT " +
                                 std::to_string(static_cast<unsigned long>(result)));
    }
}

}  // namespace

TShortcut ReadShortcut(const std::wstring& path) {
    TReleased<IShellLinkW> link;
    Check(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                           reinterpret_cast<void**>(&link.pointer)),
          "CoCreateInstance(CLSID_ShellLink)");
    TReleased<IPersistFile> file;
    Check(link.pointer->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.pointer)),
          "QueryInterface(IPersistFile)");
    // Both interfaces belong to one object: loading through this one fills what the link's getters
    // return below.
    Check(file.pointer->Load(path.c_str(), STGM_READ), "IPersistFile::Load");

    TShortcut shortcut;
    std::vector<wchar_t> buffer(MAX_PATH * 4);
    const int size = static_cast<int>(buffer.size());
    // The raw path keeps environment variables unexpanded. It is copied into the shortcut before
    // the buffer is used again for the icon.
    Check(link.pointer->GetPath(buffer.data(), size, nullptr, SLGP_RAWPATH), "GetPath");
    shortcut.target = buffer.data();
    Check(link.pointer->GetIconLocation(buffer.data(), size, &shortcut.iconIndex),
          "GetIconLocation");
    shortcut.iconPath = buffer.data();
    return shortcut;
}

std::optional<std::wstring> VersionString(const std::wstring& path, const std::wstring& name) {
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    if (size == 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> data(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) {
        return std::nullopt;
    }
    struct TTranslation {
        WORD language;
        WORD codePage;
    };
    TTranslation* translation = nullptr;
    UINT length = 0;
    // The pointers that VerQueryValueW returns lead into data, which must outlive them. The length
    // is in bytes here, but in characters for the string queried below.
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translation), &length) ||
        length < sizeof(TTranslation)) {
        return std::nullopt;
    }
    wchar_t block[64];
    // Strings are filed under language and code page, four hexadecimal digits each: 0x0409 and
    // 1200 give "040904b0".
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language,
             translation->codePage);
    wchar_t* value = nullptr;
    if (!VerQueryValueW(data.data(), (block + name).c_str(), reinterpret_cast<void**>(&value),
                        &length)) {
        return std::nullopt;
    }
    // The length counts the terminating zero, when there is one.
    std::wstring text(value, length);
    while (!text.empty() && text.back() == L'\0') {
        text.pop_back();
    }
    return text;
}

namespace {

std::wstring ClassName(HWND window) {
    // Zeroed, so that a window destroyed in the meantime gives an empty name.
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

// The first window that MATCH accepts, among the top-level windows or, with a
// PARENT, among its children at any depth.
HWND FindWindowWhere(HWND parent, const std::function<bool(HWND)>& match) {
    // The enumeration takes a plain function pointer, so the lambda captures nothing and reaches
    // the predicate and the result through the LPARAM.
    struct TSearch {
        const std::function<bool(HWND)>* match;
        HWND found = nullptr;
    } search{&match};
    const WNDENUMPROC visit = [](HWND window, LPARAM context) -> BOOL {
        auto& wanted = *reinterpret_cast<TSearch*>(context);
        if ((*wanted.match)(window)) {
            wanted.found = window;
            return FALSE;
        }
        return TRUE;
    };
    // A null parent means all top-level windows, so callers looking for a child must make sure
    // that they have the parent first.
    if (parent) {
        EnumChildWindows(parent, visit, reinterpret_cast<LPARAM>(&search));
    } else {
        EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    }
    return search.found;
}

DWORD WindowProcess(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId;
}

}  // namespace

std::optional<std::wstring> ProcessImage(DWORD processId) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) {
        return std::nullopt;
    }
    std::vector<wchar_t> path(MAX_PATH * 4);
    // Goes in as the capacity of the buffer and comes back as the length without the terminating
    // zero.
    DWORD size = static_cast<DWORD>(path.size());
    const BOOL read = QueryFullProcessImageNameW(process, 0, path.data(), &size);
    CloseHandle(process);
    if (!read) {
        return std::nullopt;
    }
    return std::wstring(path.data(), size);
}

namespace {

bool SamePath(const std::optional<std::wstring>& a, const std::wstring& b) {
    // Only case is ignored: a short or relative form of the same path does not match, nor does a
    // process whose image could not be read.
    return a && CompareStringOrdinal(a->c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

bool ProcessRuns(const std::wstring& path) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("CreateToolhelp32Snapshot failed: error " +
                                 std::to_string(GetLastError()));
    }
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is set.
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        // The entry holds only a file name, so the full path is asked for by identifier. A process
        // that cannot be opened counts as no match.
        found = SamePath(ProcessImage(entry.th32ProcessID), path);
    }
    CloseHandle(snapshot);
    return found;
}

HWND FindProcessWindow(DWORD processId, const std::wstring& className) {
    return FindWindowWhere(nullptr, [&](HWND window) {
        return WindowProcess(window) == processId && IsWindowVisible(window) &&
               (className.empty() || ClassName(window) == className);
    });
}

HWND FindImageWindow(const std::wstring& path, const std::wstring& className) {
    return FindWindowWhere(nullptr, [&](HWND window) {
        // The cheap tests come first, since ProcessImage opens the process for each window that
        // gets that far.
        return IsWindowVisible(window) && ClassName(window) == className &&
               SamePath(ProcessImage(WindowProcess(window)), path);
    });
}

HWND FindProcessWindowWithChild(DWORD processId, int childId) {
    return FindWindowWhere(nullptr, [&](HWND window) {
        return WindowProcess(window) == processId && IsWindowVisible(window) &&
               GetDlgItem(window, childId) != nullptr;
    });
}

HWND FindChildWithText(HWND parent, const std::wstring& text) {
    // The whole text must be equal, including the ampersand that marks a shortcut key.
    return FindWindowWhere(parent, [&](HWND window) { return WindowText(window) == text; });
}

HWND FindChildContaining(HWND parent, const std::wstring& part) {
    return FindWindowWhere(
        parent, [&](HWND window) { return WindowText(window).find(part) != std::wstring::npos; });
}

bool PressButton(HWND window, int id) {
    const HWND button = GetDlgItem(window, id);
    // Posted, not sent: a handler that opens a modal box would hold a sender until the box closes.
    // True therefore means that the press was queued, not handled.
    return button && IsWindowEnabled(button) && IsWindowVisible(button) &&
           PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                        reinterpret_cast<LPARAM>(button));
}

}  // namespace installer_test
