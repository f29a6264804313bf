// generate_memory [CLICKS] [FIRST]: clicks Generate CLICKS times (100000 by
// default) with a complete drawn combination, and prints the resident memory
// after the first FIRST clicks (1000 by default) and after the last. Fails when
// it grew by more than 1 MiB in between: each click replaces texts, so nothing
// should pile up. Under AddressSanitizer, which keeps freed memory back on
// purpose, the figures are printed and not judged.

#include "platform_notices.h"
#include "program_windows.h"
#include "real_input.h"

#include "resident_memory.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#define TYVOLAN_MEMORY_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TYVOLAN_MEMORY_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr long GrowthLimitKiB = 1024;

std::optional<long> Count(int argc, char** argv, int position, long fallback) {
    if (argc <= position) {
        return fallback;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(argv[position], &end, 10);
    if (*end != '\0' || value <= 0 || errno == ERANGE) {
        return std::nullopt;
    }
    return value;
}

bool SameGrid(const WindowTexts& a, const WindowTexts& b) {
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            if (a.grid(r, c) != b.grid(r, c)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<long> clicks = Count(argc, argv, 1, 100000);
    const std::optional<long> first = Count(argc, argv, 2, 1000);
    if (argc > 3 || !clicks || !first || *first > *clicks) {
        std::fprintf(stderr, "usage: %s [CLICKS] [FIRST], with 0 < FIRST <= CLICKS\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    DropPlatformNotices();
    ProgramWindows windows;
    RealInput input(windows.form1());

    // The drawn combination, typed as a user types it, so that every click
    // also converts it and counts hits.
    const QStringList drawn = {"5", "12", "23", "34", "41", "50"};
    QLineEdit& value1 = windows.field(DrawnIndex(0));
    input.Click(value1, value1.rect().center());
    input.Key(QtKeyEvent({Key::SelectAll}));
    for (const QString& number : drawn) {
        for (const QChar ch : number) {
            input.Key(TypingEvent(ch));
        }
        input.Key(QtKeyEvent({Key::Return}));
    }
    for (int c = 0; c < GridColumns; ++c) {
        if (windows.field(DrawnIndex(c)).text() != drawn[c]) {
            std::printf("FAILED: value%d shows \"%s\" after typing\n", c + 1,
                        windows.field(DrawnIndex(c)).text().toUtf8().constData());
            return 1;
        }
    }

    QElapsedTimer clock;
    clock.start();
    QPushButton& generate = windows.generate();
    WindowTexts last = windows.Shown();
    std::optional<long> atFirst;
    const long step = std::max(*clicks / 10, 1L);
    for (long click = 1; click <= *clicks; ++click) {
        input.Click(generate, generate.rect().center());
        const WindowTexts shown = windows.Shown();
        // Proof that the click ran the command: new rows, and counts beside them.
        if (SameGrid(shown, last) || shown.hit(0) == u"-") {
            std::printf("FAILED: Generate click %ld changed nothing\n", click);
            return 1;
        }
        last = shown;
        if (click == *first) {
            atFirst = ResidentKiB();
        }
        if (click % step == 0) {
            std::printf("  %ld clicks, %.0f s: resident %ld KiB\n", click, clock.elapsed() / 1000.0,
                        ResidentKiB().value_or(-1));
            std::fflush(stdout);
        }
    }
    const std::optional<long> atLast = ResidentKiB();
    if (!atFirst || !atLast) {
        std::printf("the system does not report the resident memory; nothing to judge\n");
        return 0;
    }
    const long growth = *atLast - *atFirst;
    std::printf("resident memory after %ld Generate clicks: %ld KiB; after %ld: %ld KiB; "
                "growth %ld KiB (limit %ld KiB); %.1f s\n",
                *first, *atFirst, *clicks, *atLast, growth, GrowthLimitKiB,
                clock.elapsed() / 1000.0);
#ifdef TYVOLAN_MEMORY_UNDER_ASAN
    std::printf("not judged: AddressSanitizer holds freed memory back in quarantine\n");
    return 0;
#else
    if (growth > GrowthLimitKiB) {
        std::printf("FAILED: the resident memory grew by more than %ld KiB\n", GrowthLimitKiB);
        return 1;
    }
    std::printf("memory check passed\n");
    return 0;
#endif
}
