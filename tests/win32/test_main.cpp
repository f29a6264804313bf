// The window tests' main: COM and the common controls as the program's
// start-up sets them up, the screen density the run expects (--dpi=N, 96 when
// not given), so that a prefix set up wrongly fails the run instead of testing
// the designed density twice, and whether its colours are high contrast
// (--high-contrast), which the run checks it was given before it tests: a
// prefix whose scheme failed to import would test the normal scheme twice.
#include "program_windows.h"
#include "support/checked_run.h"
#include "windows_thread.h"

#include <gtest/gtest.h>
#include <uxtheme.h>

#include <cstdio>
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
    if (HighContrastScheme) {
        if (IsAppThemed()) {
            std::fprintf(stderr, "asked to test high contrast, and a visual style is on\n");
            return 1;
        }
        if (GetSysColor(COLOR_WINDOW) != RGB(0, 0, 0)) {
            std::fprintf(stderr,
                         "asked to test High Contrast Black, and the window colour is %06lx\n",
                         static_cast<unsigned long>(GetSysColor(COLOR_WINDOW)));
            return 1;
        }
    }
    return checked_run::RunAllTests();
}
