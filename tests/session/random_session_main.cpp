// random_session [EVENTS] [SEED]: a seeded run of random input on the real
// windows, offscreen. Without arguments, TYVOLAN_SESSION_EVENTS and
// TYVOLAN_SESSION_SEED are read, then 100000 events and a fresh seed are used.
// Prints the seed first, so that any failure can be replayed.

#include "platform_notices.h"
#include "program_windows.h"
#include "random_session.h"
#include "real_input.h"

#include "ui/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

namespace {

// Turns the whole text into a decimal number, or into nothing when it is null, empty, malformed or
// too large for 64 bits. With "12x" the conversion stops at the x, so the end pointer is not at
// the terminator and the text is refused.
std::optional<std::uint64_t> Number(const char* text) {
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    // strtoull sets errno on overflow but does not clear it on success, so a leftover ERANGE would
    // make a good number look too large.
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    // The minus sign needs its own test because strtoull accepts it and wraps the value: "-1"
    // would come back as 18446744073709551615.
    if (*end != '\0' || *text == '-' || errno == ERANGE) {
        return std::nullopt;
    }
    return value;
}

// An argument takes precedence over the variable. One that does not parse gives nothing and does
// not fall back to the variable.
std::optional<std::uint64_t> Setting(int argc, char** argv, int position, const char* variable) {
    if (argc > position) {
        return Number(argv[position]);
    }
    return Number(std::getenv(variable));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 3) {
        std::fprintf(stderr, "usage: %s [EVENTS] [SEED]\n", argv[0]);
        return 2;
    }
    // These flags keep an absent setting apart from a bad one: absent takes the default, while a
    // variable that is set but empty ends in the usage message.
    const bool eventsGiven = argc > 1 || std::getenv("TYVOLAN_SESSION_EVENTS") != nullptr;
    const bool seedGiven = argc > 2 || std::getenv("TYVOLAN_SESSION_SEED") != nullptr;
    const std::optional<std::uint64_t> events =
        eventsGiven ? Setting(argc, argv, 1, "TYVOLAN_SESSION_EVENTS") : 100000;
    const std::optional<std::uint64_t> seed =
        seedGiven ? Setting(argc, argv, 2, "TYVOLAN_SESSION_SEED")
                  : std::optional<std::uint64_t>(std::random_device{}());
    if (!events || *events == 0 || !seed) {
        std::fprintf(stderr, "usage: %s [EVENTS] [SEED]: whole numbers, EVENTS above 0\n", argv[0]);
        return 2;
    }

    // No display is needed; a run on a screen is only slower.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must come before QApplication, which picks its platform plugin while it is constructed.
        // A platform already set in the environment is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    DropPlatformNotices();

    std::printf("random session: %llu events, seed %llu\n",
                static_cast<unsigned long long>(*events), static_cast<unsigned long long>(*seed));
    // Redirected output is buffered, so without the flush a crash during the run could lose the
    // seed.
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    ProgramWindows windows;
    RealInput input(windows.form1());
    // The session keeps references to the windows and the input, so both are declared before it
    // and outlive it.
    RandomSession session(windows, input, *seed);
    const bool passed = session.Run(static_cast<long>(*events));
    const double seconds = clock.elapsed() / 1000.0;

    const RandomSession::Figures& f = session.figures();
    std::printf("%ld events (%ld clicks, %ld keys) in %.1f s, seed %llu\n", f.events,
                input.clicks(), input.keys(), seconds, static_cast<unsigned long long>(*seed));
    std::printf("commands checked: %ld (%ld by a key on a focused button)\n", f.commands(),
                f.byKeyboard);
    std::printf("  Generate: %ld without hits, %ld with hits counted, %ld refused\n", f.generated,
                f.counted, f.generateRefused);
    std::printf("  Order: %ld sorted, %ld with the combination incomplete, %ld refused\n",
                f.ordered, f.orderIncomplete, f.orderRefused);
    // The indices are written out here, but the array's size follows rules::Numbers, so the two
    // must change together.
    std::printf("  rows checked by hits 0..6: %ld %ld %ld %ld %ld %ld %ld\n", f.hitCounts[0],
                f.hitCounts[1], f.hitCounts[2], f.hitCounts[3], f.hitCounts[4], f.hitCounts[5],
                f.hitCounts[6]);
    std::printf("  Generate clicks with two equal rows: %ld\n", f.repeatedRows);
    std::printf("error boxes answered: %ld (click on OK %ld, Enter %ld, Space %ld, Escape %ld); "
                "%ld clicks held off while one was open\n",
                f.boxes(), f.answers[0], f.answers[1], f.answers[2], f.answers[3], f.blockedClicks);
    std::printf("About window: shown %ld times, hidden %ld times; %ld texts pasted; %ld arrow "
                "keys moved to another field\n",
                f.aboutShown, f.aboutHidden, f.pastes, f.walks);
    // A failed run still prints its figures first. Exit code 1 means a fault was found, 2 means
    // bad arguments or settings.
    if (!passed) {
        std::printf("%s\n", session.failure().toUtf8().constData());
        return 1;
    }
    std::printf("random session passed\n");
    return 0;
}
