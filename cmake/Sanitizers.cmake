# TYVOLAN_SANITIZE: AddressSanitizer (with LeakSanitizer) and UndefinedBehavior-
# Sanitizer on every target of the tree, stopping at the first error. Set at
# directory level before any target exists, so every library, program and test
# added later is instrumented without saying so. The fuzz build gets the same.
option(TYVOLAN_SANITIZE "Build everything with AddressSanitizer and UBSan, no recovery" OFF)

if(NOT TYVOLAN_SANITIZE AND NOT TYVOLAN_FUZZ)
    return()
endif()

if(MSVC)
    message(FATAL_ERROR "The sanitizer build needs GCC or clang")
endif()

add_compile_options(
    -fsanitize=address,undefined
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer
    # Bounds checks in the standard containers: an index one past a std::array
    # that sits inside a larger object stays within ASan's view of valid memory.
    -D_GLIBCXX_ASSERTIONS)
add_link_options(-fsanitize=address,undefined)

# ctest reads this before running any test, so every test of this build runs
# with the same sanitizer settings, whoever starts ctest. Catching a use after
# return costs a fake stack frame per call, ten times the fuzzer's speed, so
# only the unit tests check for it.
set(TYVOLAN_ASAN_OPTIONS "detect_leaks=1:check_initialization_order=1:strict_init_order=1")
if(NOT TYVOLAN_FUZZ)
    string(APPEND TYVOLAN_ASAN_OPTIONS ":detect_stack_use_after_return=1")
endif()
configure_file("${CMAKE_CURRENT_LIST_DIR}/sanitizer_env.cmake.in"
    "${PROJECT_BINARY_DIR}/sanitizer_env.cmake" @ONLY)
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY TEST_INCLUDE_FILES
    "${PROJECT_BINARY_DIR}/sanitizer_env.cmake")
