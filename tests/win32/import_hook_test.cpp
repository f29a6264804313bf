// The import hook that the window tests and the session rely on: it must
// reach the program's own calls, and put everything back when it goes.
#include "import_hook.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

int calls = 0;

DWORD WINAPI AlwaysRed(int /*index*/) {
    ++calls;
    return RGB(255, 0, 0);
}

// As the program calls it: from a function of its own, entered anew each time.
[[gnu::noinline]] DWORD ButtonFace() {
    return GetSysColor(COLOR_BTNFACE);
}

TEST(ImportHook, ReplacesTheProgramsCallsAndPutsThemBack) {
    const DWORD real = ButtonFace();
    {
        const TImportHook hook("user32.dll", "GetSysColor", reinterpret_cast<void*>(&AlwaysRed));
        EXPECT_EQ(ButtonFace(), RGB(255, 0, 0));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(hook.Original<DWORD WINAPI(int)>()(COLOR_BTNFACE), real);
    }
    EXPECT_EQ(ButtonFace(), real);
    EXPECT_EQ(calls, 1);
}

TEST(ImportHook, RefusesAFunctionTheProgramDoesNotImport) {
    EXPECT_THROW(TImportHook("user32.dll", "NoSuchFunctionAnywhere", nullptr), std::runtime_error);
    EXPECT_THROW(TImportHook("nosuch.dll", "GetSysColor", nullptr), std::runtime_error);
}

}  // namespace
