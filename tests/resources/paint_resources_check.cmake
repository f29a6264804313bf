# Runs the painter into WORK_DIR and checks that it writes FILES and nothing
# else, each holding what the committed file under SOURCE_DIR holds: CHECKER
# (painted_files_check) compares the decoded pixels and the SVG's text, and
# reports files whose bytes alone differ, as another zlib or Qt writes them.
# With PRELOAD set, the painter runs on the paths every x86-64 processor has:
# that library preloaded into Qt (checked through the dynamic linker's report
# of what Qt Gui bound to), and glibc's processor-specific routines, such as
# libm's FMA versions, turned off.
# Run with -P and -D PAINTER, CHECKER, SOURCE_DIR, WORK_DIR, FILES, optionally PRELOAD.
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

# By content: the decoded pixels of the pictures and icons, the text of the SVG.
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen
        "${CHECKER}" "${WORK_DIR}" "${SOURCE_DIR}" ${expected}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE report
    ERROR_VARIABLE errors)
message(STATUS "${report}${errors}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "painted anew, these differ from the committed files (above).\n"
        "After changing the painter, run tools/paint-resources/run and commit its files; "
        "if the painter did not change, it depends on the machine. "
        "The painted files are in ${WORK_DIR}.")
endif()
