// The window tests' main: COM and the common controls as the program's
// start-up sets them up, the screen density the run expects (--dpi=N, 96 when
// not given), so that a prefix set up wrongly fails the run instead of testing
// the designed density twice, and whether its colours are high contrast
// (--high-contrast).
#include "program_windows.h"
#include "support/checked_run.h"
#include "windows_thread.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    checked_run::TakeExpectedSkips(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--dpi=")) {
            ExpectedDpi = static_cast<UINT>(std::atoi(argument.substr(6).data()));
        } else if (argument == "--high-contrast") {
            HighContrastScheme = true;
        }
    }
    PrepareThreadForWindows();
    return checked_run::RunAllTests();
}
