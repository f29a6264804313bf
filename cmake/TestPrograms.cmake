# GoogleTest, and how a GoogleTest program becomes ctest tests: case by case
# where it runs natively, as one test under Wine or Node.js (a process for each
# of hundreds of cases would cost minutes).
include_guard(GLOBAL)

if(EMSCRIPTEN)
    # Built from Debian's sources with em++, without threads, which a
    # WebAssembly program under Node.js does not have.
    set(TYVOLAN_GOOGLETEST_SOURCE "/usr/src/googletest"
        CACHE PATH "GoogleTest's sources, built for the WebAssembly tests")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory("${TYVOLAN_GOOGLETEST_SOURCE}" "${PROJECT_BINARY_DIR}/googletest"
        EXCLUDE_FROM_ALL)
elseif(CMAKE_CROSSCOMPILING AND WIN32)
    # Debian ships GoogleTest's sources for other toolchains; built here with
    # the cross compiler.
    set(TYVOLAN_GOOGLETEST_SOURCE "/usr/src/googletest"
        CACHE PATH "GoogleTest's sources, built for the Windows tests")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory("${TYVOLAN_GOOGLETEST_SOURCE}" "${PROJECT_BINARY_DIR}/googletest"
        EXCLUDE_FROM_ALL)
    include("${CMAKE_CURRENT_LIST_DIR}/Wine.cmake")
    tyvolan_add_wine_fixture()
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# tyvolan_add_gtest(TARGET [EXPECTED_SKIPS PATTERN...]): registers the
# GoogleTest program TARGET, built with tests/support/checked_run.h, with ctest.
# EXPECTED_SKIPS names the cases ("Suite.Case", '*' and '?' as in a filter) that
# this run is set up to skip; any other skip fails it, and so does a run where
# no case ran.
function(tyvolan_add_gtest target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXPECTED_SKIPS")
    set(expected)
    if(arg_EXPECTED_SKIPS)
        list(JOIN arg_EXPECTED_SKIPS ":" patterns)
        set(expected "--expected_skips=${patterns}")
    endif()
    if(EMSCRIPTEN)
        # One file that Node.js runs as it is (its fetch cannot load a separate
        # .wasm), growing its memory as a test needs, its exit code that of
        # the tests. ctest starts it with Node.js, the crosscompiling emulator.
        target_link_options(${target} PRIVATE -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1
            -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
        add_test(NAME ${target} COMMAND ${target} ${expected})
    elseif(CMAKE_CROSSCOMPILING AND WIN32)
        add_test(NAME ${target} COMMAND ${target} ${expected})
        set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine_prefix)
    elseif(expected)
        # Each case is a test of its own here, so a skip shows in ctest's
        # summary; an expected skip is not told apart from another.
        message(FATAL_ERROR "${target}: expected skips are for a program run as one test")
    else()
        gtest_discover_tests(${target})
    endif()
endfunction()
