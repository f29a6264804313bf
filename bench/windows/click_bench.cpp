// Time from a click on a button to the main window's fields repainted with the
// command's result, for Generate and for Order, in the real main window, shown.
// The click is a BM_CLICK sent to the button, which presses and releases it
// and runs the command before it returns; then the messages are dispatched
// until every field whose text the command changed has painted (its update
// region is empty) and GDI's batch is flushed. Against each, its floor: the
// same number of new texts set into the bare main window's fields and painted
// (bare_main_window.h), timed the same way, the two interleaved. Prints the
// median, 99th percentile, min and max in microseconds, and the ratios of the
// medians.
//
//   click_bench [CLICKS]
#include "bare_main_window.h"

#include "bench/support/Statistics.h"
#include "win32/AboutWindow.h"
#include "win32/MainWindow.h"
#include "win32/MessageLoop.h"

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double NowMicros() {
    static const double ticksPerMicro = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1e6;
    }();
    LARGE_INTEGER ticks;
    QueryPerformanceCounter(&ticks);
    return static_cast<double>(ticks.QuadPart) / ticksPerMicro;
}

void DispatchPending() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchProgramMessage(message);
    }
}

std::wstring Text(HWND window) {
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

BOOL CALLBACK CollectField(HWND window, LPARAM fields) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (lstrcmpiW(name, WC_EDITW) == 0) {
        reinterpret_cast<std::vector<HWND>*>(fields)->push_back(window);
    }
    return TRUE;
}

std::vector<HWND> Fields(HWND form) {
    std::vector<HWND> fields;
    EnumChildWindows(form, CollectField, reinterpret_cast<LPARAM>(&fields));
    return fields;
}

// Runs `act` and waits until every field of `fields` whose text it changed has
// painted; returns the microseconds it all took.
template <class Act> double TimeRepaint(const std::vector<HWND>& fields, Act act) {
    DispatchPending();
    std::vector<std::wstring> before;
    for (HWND field : fields) {
        before.push_back(Text(field));
    }

    const double start = NowMicros();
    act();
    std::vector<HWND> changed;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (Text(fields[i]) != before[i]) {
            changed.push_back(fields[i]);
        }
    }
    const auto unpainted = [&changed] {
        return std::any_of(changed.begin(), changed.end(),
                           [](HWND field) { return GetUpdateRect(field, nullptr, FALSE); });
    };
    MSG message;
    while (unpainted()) {
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchProgramMessage(message);
        } else {
            WaitMessage();
        }
    }
    GdiFlush();
    return NowMicros() - start;
}

double TimeClick(HWND button, const std::vector<HWND>& fields) {
    return TimeRepaint(fields, [button] { SendMessageW(button, BM_CLICK, 0, 0); });
}

// The floor of a command that rewrites the fields at `indexes` (in the order of
// forms::main_window::Fields()): as many new texts, set and painted.
double TimeFloor(TBareMainWindow& bare, const std::vector<std::size_t>& indexes, int click) {
    static const std::array<std::wstring, 54> numbers = [] {
        std::array<std::wstring, 54> texts;
        for (std::size_t n = 0; n < texts.size(); ++n) {
            texts[n] = std::to_wstring(n + 1);
        }
        return texts;
    }();
    std::vector<std::pair<std::size_t, const wchar_t*>> texts;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        // Every field a new number at every click.
        texts.emplace_back(indexes[i],
                           numbers[(static_cast<std::size_t>(click) * 7 + i) % 54].c_str());
    }
    return TimeRepaint(bare.Fields(), [&] { bare.SetTexts(texts); });
}

void PrintRatio(const char* name, const std::vector<double>& program,
                const std::vector<double>& floor) {
    std::printf("%-10s program / floor, medians: %.2f\n", name,
                bench::Summarise(program).median / bench::Summarise(floor).median);
}

}  // namespace

int main(int argc, char* argv[]) {
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    TAboutWindow about;
    TMainWindow form(&about);
    form.Show();
    UpdateWindow(form.Handle());
    TBareMainWindow bare;
    ShowWindow(bare.Handle(), SW_SHOWNOACTIVATE);
    UpdateWindow(bare.Handle());
    DispatchPending();
    // What Generate rewrites: the grid and the hits (indexes 6 on); Order: the
    // drawn fields (0 to 5).
    std::vector<std::size_t> grid;
    for (std::size_t i = 6; i < bare.Fields().size(); ++i) {
        grid.push_back(i);
    }
    const std::vector<std::size_t> drawnIndexes = {0, 1, 2, 3, 4, 5};

    const std::vector<HWND> fields = Fields(form.Handle());
    const HWND generate = form.Control("BitBtn1");
    const HWND order = form.Control("BitBtn2");
    std::array<HWND, 6> drawn{};
    for (std::size_t c = 0; c < drawn.size(); ++c) {
        drawn[c] = form.Control("value" + std::to_string(c + 1));
    }
    if (fields.empty() || !generate || !order ||
        std::find(drawn.begin(), drawn.end(), nullptr) != drawn.end()) {
        std::fprintf(stderr, "the main window lacks its fields or buttons\n");
        return 1;
    }

    // A complete drawn combination, so that Generate writes the hit column too;
    // unordered, so that every Order click changes the six fields.
    const std::array<const wchar_t*, 6> unordered = {L"42", L"7", L"19", L"3", L"54", L"11"};
    const auto typeUnordered = [&] {
        for (std::size_t c = 0; c < drawn.size(); ++c) {
            SetWindowTextW(drawn[c], unordered[c]);
        }
        DispatchPending();
    };
    typeUnordered();

    std::vector<double> generateTimes, orderTimes, generateFloor, orderFloor;
    for (int i = 0; i < clicks; ++i) {
        generateTimes.push_back(TimeClick(generate, fields));
        generateFloor.push_back(TimeFloor(bare, grid, i));
    }
    for (int i = 0; i < clicks; ++i) {
        typeUnordered();
        orderTimes.push_back(TimeClick(order, fields));
        orderFloor.push_back(TimeFloor(bare, drawnIndexes, i));
    }
    std::printf("%zu fields\n", fields.size());
    bench::PrintClicks("Generate", generateTimes);
    bench::PrintClicks("floor", generateFloor);
    PrintRatio("Generate", generateTimes, generateFloor);
    bench::PrintClicks("Order", orderTimes);
    bench::PrintClicks("floor", orderFloor);
    PrintRatio("Order", orderTimes, orderFloor);
    return 0;
}
