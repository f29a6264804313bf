# Tests of a Windows build made on Linux run under Wine, on a virtual screen,
# in a private Wine prefix that lives in the build folder: the fixture
# `wine_prefix` makes both before the first such test and ends them after the
# last. Every Windows program that ctest starts goes through tools/wine/run.
# A second fixture, `wine_prefix_144dpi`, is the same on a screen of 144 dots
# per inch, for the tests of the windows' scaling; a third,
# `wine_prefix_high_contrast`, in the colours of High Contrast Black without a
# visual style.
include_guard(GLOBAL)

set(TYVOLAN_WINE_STATE "${PROJECT_BINARY_DIR}/wine")
set(TYVOLAN_WINE_STATE_144DPI "${PROJECT_BINARY_DIR}/wine-144dpi")
set(TYVOLAN_WINE_STATE_HIGH_CONTRAST "${PROJECT_BINARY_DIR}/wine-high-contrast")
set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/tools/wine/run;${TYVOLAN_WINE_STATE}")

function(tyvolan_add_wine_fixture)
    add_test(NAME wine.start COMMAND "${PROJECT_SOURCE_DIR}/tools/wine/start" "${TYVOLAN_WINE_STATE}")
    add_test(NAME wine.stop COMMAND "${PROJECT_SOURCE_DIR}/tools/wine/stop" "${TYVOLAN_WINE_STATE}")
    set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine_prefix)
    set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine_prefix)

    add_test(NAME wine_144dpi.start
        COMMAND "${PROJECT_SOURCE_DIR}/tools/wine/start" "${TYVOLAN_WINE_STATE_144DPI}" 144)
    add_test(NAME wine_144dpi.stop
        COMMAND "${PROJECT_SOURCE_DIR}/tools/wine/stop" "${TYVOLAN_WINE_STATE_144DPI}")
    set_tests_properties(wine_144dpi.start PROPERTIES FIXTURES_SETUP wine_prefix_144dpi)
    set_tests_properties(wine_144dpi.stop PROPERTIES FIXTURES_CLEANUP wine_prefix_144dpi)

    add_test(NAME wine_high_contrast.start
        COMMAND "${PROJECT_SOURCE_DIR}/tools/wine/start" --high-contrast
            "${TYVOLAN_WINE_STATE_HIGH_CONTRAST}")
    add_test(NAME wine_high_contrast.stop
        COMMAND "${PROJECT_SOURCE_DIR}/tools/wine/stop" "${TYVOLAN_WINE_STATE_HIGH_CONTRAST}")
    set_tests_properties(wine_high_contrast.start PROPERTIES
        FIXTURES_SETUP wine_prefix_high_contrast)
    set_tests_properties(wine_high_contrast.stop PROPERTIES
        FIXTURES_CLEANUP wine_prefix_high_contrast)
endfunction()
