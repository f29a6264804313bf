// GetProcessMemoryInfo as kernel32 has it from Windows 7 on (K32GetProcessMemoryInfo).
#define PSAPI_VERSION 2

#include "gui_objects.h"

#include "window_class.h"
#include "wine_gui_tables.h"

#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include <set>

namespace {

// The set makes a window count once, even when it is reached by more than one path.
void AddWithChildren(std::set<HWND>& windows, HWND window) {
    windows.insert(window);
    for (const HWND child : ChildrenOf(window)) {
        windows.insert(child);
    }
}

// Gathers the windows in two passes, first the top-level ones of each thread of this process, then
// the message-only ones, each with its children.
int CountWindows() {
    const DWORD process = GetCurrentProcessId();
    std::set<HWND> windows;
    // The snapshot holds the threads of the whole system whatever process is given, hence the test
    // of the owner below.
    const HANDLE threads = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (threads != INVALID_HANDLE_VALUE) {
        THREADENTRY32 thread{};
        // Thread32First fails unless the size is set beforehand.
        thread.dwSize = sizeof thread;
        for (BOOL more = Thread32First(threads, &thread); more;
             more = Thread32Next(threads, &thread)) {
            if (thread.th32OwnerProcessID != process) {
                continue;
            }
            EnumThreadWindows(
                thread.th32ThreadID,
                [](HWND window, LPARAM found) -> BOOL {
                    // The callback can capture nothing, so the set travels through the LPARAM.
                    AddWithChildren(*reinterpret_cast<std::set<HWND>*>(found), window);
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&windows));
        }
        CloseHandle(threads);
    }
    // Message-only windows belong to no thread's list of top-level windows.
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
         window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
        // The search also finds message-only windows of other processes, so the owner decides.
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process) {
            AddWithChildren(windows, window);
        }
    }
    return static_cast<int>(windows.size());
}

// A kind with no objects drops out of the text; any other ends in a comma and a space, which
// WithoutLastComma takes off the end of the whole list.
std::string Kind(const char* name, int count) {
    return count == 0 ? std::string() : std::string(name) + ' ' + std::to_string(count) + ", ";
}

std::string WithoutLastComma(std::string text) {
    // "fonts 12, pens 3, " becomes "fonts 12, pens 3". The text is empty when every kind was at
    // zero, and then there is nothing to cut.
    if (text.size() >= 2) {
        text.resize(text.size() - 2);
    }
    return text;
}

// One object of each kind, made by the usual functions and destroyed with it.
class OneOfEach {
public:
    // Throws nothing when an object cannot be made: its handle stays null, and Made tells. Six of
    // the objects are GDI's (font, bitmap, brush, pen, region, device context) and four are USER's
    // (window, menu, icon, accelerator table); CountingFault relies on these numbers.
    OneOfEach() {
        // One bit for each of 32 by 32 pixels, 128 bytes, used for both masks of the icon.
        static const BYTE bits[32 * 32 / 8] = {};
        font_ = CreateFontW(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
        bitmap_ = CreateBitmap(4, 4, 1, 32, nullptr);
        brush_ = CreateSolidBrush(RGB(1, 2, 3));
        pen_ = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
        region_ = CreateRectRgn(0, 0, 4, 4);
        dc_ = CreateCompatibleDC(nullptr);
        // Message-only: a top-level window would bring an input method window
        // of the system's with it.
        window_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 4, 4, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        menu_ = CreateMenu();
        icon_ = CreateIcon(GetModuleHandleW(nullptr), 32, 32, 1, 1, bits, bits);
        ACCEL key{FVIRTKEY, VK_F2, 1};
        accelerators_ = CreateAcceleratorTableW(&key, 1);
    }
    // Each handle goes back through the function for its kind. One left over would show in
    // CountingFault as a total that does not return to where it was.
    ~OneOfEach() {
        DestroyAcceleratorTable(accelerators_);
        DestroyIcon(icon_);
        DestroyMenu(menu_);
        DestroyWindow(window_);
        DeleteDC(dc_);
        DeleteObject(region_);
        DeleteObject(pen_);
        DeleteObject(brush_);
        DeleteObject(bitmap_);
        DeleteObject(font_);
    }
    // A copy would destroy the same handles a second time.
    OneOfEach(const OneOfEach&) = delete;
    OneOfEach& operator=(const OneOfEach&) = delete;

    bool Made() const {
        return font_ && bitmap_ && brush_ && pen_ && region_ && dc_ && window_ && menu_ && icon_ &&
               accelerators_;
    }

private:
    HFONT font_;
    HBITMAP bitmap_;
    HBRUSH brush_;
    HPEN pen_;
    HRGN region_;
    HDC dc_;
    HWND window_;
    HMENU menu_;
    HICON icon_;
    HACCEL accelerators_;
};

}  // namespace

std::string GuiObjects::Describe() const {
    // Without kinds the single counts are all zero, so only the totals can be told.
    if (!byKind) {
        return "GDI " + std::to_string(gdi) + "; USER " + std::to_string(user);
    }
    return WithoutLastComma(Kind("fonts", fonts) + Kind("bitmaps", bitmaps) +
                            Kind("brushes", brushes) + Kind("pens", pens) +
                            Kind("regions", regions) + Kind("device contexts", dcs) +
                            Kind("palettes", palettes) + Kind("other", otherGdi)) +
           "; " +
           WithoutLastComma(Kind("windows", windows) + Kind("menus", menus) +
                            Kind("icons and cursors", icons) +
                            Kind("accelerator tables", accelerators));
}

std::string GuiObjectsCountedBy() {
    if (UnderWine()) {
        return "Wine's tables: the GDI handle table without stock objects; every window of the "
               "process; menus, icons, cursors and accelerator tables among Wine's USER handles "
               "(hooks not seen)";
    }
    return "GetGuiResources";
}

std::optional<GuiObjects> CountGuiObjects() {
    GuiObjects objects;
    if (!UnderWine()) {
        objects.byKind = false;
        objects.gdi = static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
        objects.user = static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
        // GetGuiResources also answers 0 when it fails, so two zeros are taken as no answer. One
        // zero beside a real count is kept.
        if (objects.gdi == 0 && objects.user == 0) {
            return std::nullopt;
        }
        return objects;
    }
    CountWineGdiObjects(objects);
    CountWineUserHandles(objects);
    // Windows are counted by CountWindows; the sum below comes last because it needs all four
    // kinds.
    objects.windows = CountWindows();
    objects.user = objects.windows + objects.menus + objects.icons + objects.accelerators;
    return objects;
}

// Counts three times: before the objects are made, while they live, and after they are gone. The
// differences are compared with what OneOfEach makes, so nothing else in the process should make
// or destroy such objects meanwhile.
std::string CountingFault() {
    const std::optional<GuiObjects> before = CountGuiObjects();
    if (!before) {
        return "this system does not say how many GDI and USER objects a process holds";
    }
    std::optional<GuiObjects> with;
    {
        // Lives only to the end of this block, so that the count after it is taken with the
        // objects destroyed.
        const OneOfEach made;
        if (!made.Made()) {
            return "one object of each kind could not be made to check the count";
        }
        with = CountGuiObjects();
    }
    const std::optional<GuiObjects> after = CountGuiObjects();
    std::string missed;
    // Adds to the text only where the numbers differ, as in "pens 3 where 4 were due", with "; "
    // between entries.
    const auto expect = [&missed](const char* what, int got, int wanted) {
        if (got != wanted) {
            missed += std::string(missed.empty() ? "" : "; ") + what + ' ' + std::to_string(got) +
                      " where " + std::to_string(wanted) + " were due";
        }
    };
    if (before->byKind) {
        expect("fonts", with->fonts, before->fonts + 1);
        expect("brushes", with->brushes, before->brushes + 1);
        expect("pens", with->pens, before->pens + 1);
        expect("regions", with->regions, before->regions + 1);
        expect("device contexts", with->dcs, before->dcs + 1);
        expect("windows", with->windows, before->windows + 1);
        expect("menus", with->menus, before->menus + 1);
        expect("icons", with->icons, before->icons + 1);
        expect("accelerator tables", with->accelerators, before->accelerators + 1);
        // More than one new bitmap passes; only no growth at all is reported.
        if (with->bitmaps <= before->bitmaps) {  // the icon may hold bitmaps of its own
            expect("bitmaps", with->bitmaps, before->bitmaps + 1);
        }
    } else if (with->gdi < before->gdi + 6 || with->user < before->user + 4) {
        // Reached when either total grew by less than its share, six for GDI or four for USER.
        // From 50 GDI objects, 56 or more are enough and 55 are reported.
        expect("GDI objects", with->gdi, before->gdi + 6);
        expect("USER objects", with->user, before->user + 4);
    }
    // The totals must come back exactly, whichever way they were counted: a count that stays high
    // would look like a leak in every test that uses it.
    expect("GDI objects once destroyed", after->gdi, before->gdi);
    expect("USER objects once destroyed", after->user, before->user);
    return missed.empty() ? std::string() : "the count of GDI and USER objects is off: " + missed;
}

// Answers -1 when the system gives no figures, which a caller must tell apart from a size.
long PrivateKiB() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    // The longer structure begins with the members of the shorter one, and the size passed says
    // which of them is to be filled.
    if (!GetProcessMemoryInfo(GetCurrentProcess(),
                              reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                              sizeof counters)) {
        return -1;
    }
    const SIZE_T bytes =
        counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
    // Rounded down: 2047 bytes are 1 KiB.
    return static_cast<long>(bytes / 1024);
}
