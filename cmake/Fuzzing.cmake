# TYVOLAN_FUZZ: a clang build for libFuzzer. Every target gets the coverage
# instrumentation (-fsanitize=fuzzer-no-link) that guides the fuzzer, plus the
# sanitizers of Sanitizers.cmake; the fuzz targets in tests/fuzz add the
# fuzzer's own main. tools/fuzz configures such a build.
option(TYVOLAN_FUZZ "Instrument for libFuzzer (clang only) and build the fuzz targets" OFF)

if(NOT TYVOLAN_FUZZ)
    return()
endif()

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TYVOLAN_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()

add_compile_options(-fsanitize=fuzzer-no-link)
