// random_session [EVENTS] [SEED]: a seeded run of random input on the real
// windows, offscreen. Without arguments, TYVOLAN_SESSION_EVENTS and
// TYVOLAN_SESSION_SEED are read, then 100000 events and a fresh seed are used.
// Prints the seed first, so that any failure can be replayed.

#include "platform_notices.h"
#include "program_windows.h"
#include "qt_driver.h"
#include "random_session.h"
#include "real_input.h"
#include "session_arguments.h"

#include "ui/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
    const std::optional<SessionArguments> arguments = ReadSessionArguments(argc, argv, 100000);
    if (!arguments) {
        return 2;
    }

    // No display is needed; a run on a screen is only slower.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    DropPlatformNotices();

    std::printf("random session: %ld events, seed %llu\n", arguments->events,
                static_cast<unsigned long long>(arguments->seed));
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    ProgramWindows windows;
    RealInput input(windows.form1());
    QtDriver driver(windows, input);
    RandomSession session(driver, arguments->seed, "random_session");
    const bool passed = session.Run(arguments->events);
    session.PrintFigures(clock.elapsed() / 1000.0);
    if (!passed) {
        std::printf("%s\n", session.failure().c_str());
        return 1;
    }
    std::printf("random session passed\n");
    return 0;
}
