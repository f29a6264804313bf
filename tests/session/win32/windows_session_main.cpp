// windows_session [EVENTS] [SEED]: a seeded run of random input on the
// Windows program's real windows (10000 events and a fresh seed by default;
// TYVOLAN_SESSION_EVENTS and TYVOLAN_SESSION_SEED are read when no arguments
// are given). Prints the seed first, so that any failure can be replayed, and
// last the GDI and USER objects and the private memory of the process at the
// start and at the end, in one line:
//   GDI objects A -> B, USER objects C -> D, private KiB E -> F, the program's heap +G bytes (H for
//   texts)
// Fails when either kind of object ends more than 5 above where it started,
// or the heap blocks that the program's code took during the run and still
// holds come to more than 8 KiB beyond what the texts the session gave its
// fields explain (program_heap.h; the whole process's heaps are printed,
// not judged: Wine's own caches grow as it runs).

#include "gui_objects.h"
#include "heap_use.h"
#include "program_heap.h"
#include "random_session.h"
#include "session_arguments.h"
#include "win32_driver.h"
#include "windows_thread.h"

#include <fcntl.h>
#include <io.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <tuple>

namespace {

constexpr int AllowedGrowth = 5;
// Bytes the program's code may hold on its heap at the end beyond what the
// texts of its fields explain: the session's own note of its last events.
constexpr long long AllowedHeapGrowth = 8192;

// The About window opened and closed, and the densities changed, each about
// one event in nine, so that 10000 events bring more than a thousand of each.
RandomSession::Weights WindowsWeights() {
    RandomSession::Weights weights;
    weights.aboutWhileHidden = 35;
    weights.ok = 35;
    weights.density = 19;
    return weights;
}

std::string Counted() {
    const std::optional<GuiObjects> objects = CountGuiObjects();
    return objects
               ? "GDI " + std::to_string(objects->gdi) + ", USER " + std::to_string(objects->user) +
                     ", private " + std::to_string(PrivateKiB()) + " KiB, heap " +
                     std::to_string(HeapBytesInUse().value_or(-1)) + " bytes"
               : std::string("not counted");
}

}  // namespace

int main(int argc, char** argv) {
    // Lines end in "\n" alone, for the scripts that read them.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::optional<SessionArguments> arguments = ReadSessionArguments(argc, argv, 10000);
    if (!arguments) {
        return 2;
    }
    std::printf("windows session: %ld events, seed %llu\n", arguments->events,
                static_cast<unsigned long long>(arguments->seed));
    std::fflush(stdout);

    try {
        PrepareThreadForWindows();
        if (std::string fault = CountingFault() + HeapCountingFault(); !fault.empty()) {
            std::printf("FAILED: %s\n", fault.c_str());
            return 1;
        }
        Win32Driver driver;
        const std::optional<GuiObjects> start = CountGuiObjects();
        const long startKiB = PrivateKiB();
        const std::optional<long long> startHeap = HeapBytesInUse();
        const TProgramHeap programHeap;
        const long long startTexts = driver.HeapForTexts();
        if (const std::string fault = programHeap.CountingFault(); !fault.empty()) {
            std::printf("FAILED: %s\n", fault.c_str());
            return 1;
        }
        std::printf("at the start: %s; private %ld KiB\n", start->Describe().c_str(), startKiB);
        std::fflush(stdout);

        RandomSession session(driver, arguments->seed, "tools/windows-session", WindowsWeights());
        session.SetProgressNote([&programHeap] {
            return Counted() + ", the program's +" + std::to_string(programHeap.bytesHeld());
        });
        const auto started = std::chrono::steady_clock::now();
        const bool passed = session.Run(arguments->events);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;

        const std::optional<GuiObjects> end = CountGuiObjects();
        const long endKiB = PrivateKiB();
        const std::optional<long long> endHeap = HeapBytesInUse();
        const long long programHeld = programHeap.bytesHeld();
        const long long forTexts = driver.HeapForTexts() - startTexts;
        session.PrintFigures(seconds.count());
        std::printf("at the end: %s; private %ld KiB\n", end->Describe().c_str(), endKiB);
        std::printf("objects counted from %s\n", GuiObjectsCountedBy().c_str());
        std::printf("heap: the program's code holds %lld bytes more, the texts the session gave "
                    "its fields explain %lld; all the process's heaps %lld -> %lld bytes\n",
                    programHeld, forTexts, startHeap.value_or(-1), endHeap.value_or(-1));
        bool flat = true;
        for (const auto& [name, before, after] : {std::tuple{"GDI", start->gdi, end->gdi},
                                                  std::tuple{"USER", start->user, end->user}}) {
            if (after > before + AllowedGrowth) {
                std::printf("FAILED: %s objects grew from %d to %d, more than %d\n", name, before,
                            after, AllowedGrowth);
                flat = false;
            }
        }
        if (programHeld - forTexts > AllowedHeapGrowth) {
            std::printf("FAILED: the program's code holds %lld bytes more on its heap, %lld more "
                        "than the texts explain, and %lld are allowed\n",
                        programHeld, programHeld - forTexts, AllowedHeapGrowth);
            flat = false;
        }
        if (!passed) {
            std::printf("%s\n", session.failure().c_str());
        } else if (flat) {
            std::printf("windows session passed\n");
        }
        std::printf("GDI objects %d -> %d, USER objects %d -> %d, private KiB %ld -> %ld, "
                    "the program's heap %+lld bytes (%lld for texts)\n",
                    start->gdi, end->gdi, start->user, end->user, startKiB, endKiB, programHeld,
                    forTexts);
        return passed && flat ? 0 : 1;
    } catch (const std::exception& error) {
        std::printf("FAILED: %s\n", error.what());
        return 1;
    }
}
