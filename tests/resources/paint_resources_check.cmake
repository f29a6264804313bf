# Runs the painter into WORK_DIR and checks that it writes FILES and nothing
# else, each byte for byte the same as the committed file under SOURCE_DIR.
# With PRELOAD set, the painter runs on the paths every x86-64 processor has:
# that library preloaded into Qt (checked through the dynamic linker's report
# of what Qt Gui bound to), and glibc's processor-specific routines, such as
# libm's FMA versions, turned off.
# Run with -P and -D PAINTER, SOURCE_DIR, WORK_DIR, FILES, optionally PRELOAD.
cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE "${WORK_DIR}")
set(environment QT_QPA_PLATFORM=offscreen)
if(PRELOAD)
    list(APPEND environment
        "LD_PRELOAD=${PRELOAD}"
        LD_DEBUG=bindings
        "GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX512F,-AVX512BW,-AVX512CD,-AVX512DQ,-AVX512VL,-AVX2,-AVX,-FMA,-FMA4,-BMI1,-BMI2,-LZCNT,-MOVBE,-POPCNT,-SSE4_2,-SSE4_1,-SSSE3")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${environment} "${PAINTER}" "${WORK_DIR}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    string(REGEX REPLACE "[^\n]*binding file[^\n]*\n" "" errors "${errors}")
    message(FATAL_ERROR "the painter failed (${result}):\n${output}${errors}")
endif()
if(PRELOAD)
    get_filename_component(preloaded "${PRELOAD}" NAME)
    if(NOT errors MATCHES "libQt6Gui[^\n]* to [^\n]*${preloaded}[^\n]*qt_cpu_features")
        message(FATAL_ERROR "Qt Gui did not take the processor features of ${preloaded}")
    endif()
endif()

file(GLOB_RECURSE written LIST_DIRECTORIES false RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")
set(expected ${FILES})
list(SORT written)
list(SORT expected)
if(NOT written STREQUAL expected)
    set(extra ${written})
    list(REMOVE_ITEM extra ${expected})
    set(missing ${expected})
    list(REMOVE_ITEM missing ${written})
    message(FATAL_ERROR "the painter wrote files not in resources/CMakeLists.txt: [${extra}]; "
        "it did not write: [${missing}]")
endif()

set(differing "")
foreach(name IN LISTS expected)
    file(SHA256 "${WORK_DIR}/${name}" painted)
    if(EXISTS "${SOURCE_DIR}/${name}")
        file(SHA256 "${SOURCE_DIR}/${name}" committed)
    else()
        set(committed "")
    endif()
    if(NOT painted STREQUAL committed)
        list(APPEND differing "${name}")
    endif()
endforeach()
if(differing)
    string(REPLACE ";" "\n  " differing "${differing}")
    message(FATAL_ERROR "painted anew, these differ from the committed files:\n  ${differing}\n"
        "After changing the painter, run tools/paint-resources/run and commit its files; "
        "if the painter did not change, it depends on the machine. "
        "The painted files are in ${WORK_DIR}.")
endif()
list(LENGTH expected count)
message(STATUS "${count} files painted as committed")
