# cmake [-DEMULATOR=<command, |-separated>] -DPROGRAM=<file> -P differ_between_runs.cmake
# Runs PROGRAM twice (through EMULATOR) and fails unless both runs print
# something and differ.
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
foreach(run first second)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} OUTPUT_VARIABLE ${run} RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR "${${run}}" STREQUAL "")
        message(FATAL_ERROR "${PROGRAM} failed (${status}) or printed nothing")
    endif()
endforeach()
message(STATUS "first run:\n${first}second run:\n${second}")
if(first STREQUAL second)
    message(FATAL_ERROR "two runs with the same clock readings drew the same grid")
endif()
