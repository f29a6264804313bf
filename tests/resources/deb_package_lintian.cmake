# Runs lintian on the one .deb in PACKAGE_DIR (built by deb_package_layout)
# and fails on any error or warning; informational tags are printed.
# Run with -P and -D LINTIAN, PACKAGE_DIR.
cmake_minimum_required(VERSION 3.22)

file(GLOB packages "${PACKAGE_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${PACKAGE_DIR}, found ${count}")
endif()
execute_process(
    COMMAND "${LINTIAN}" --fail-on error,warning --display-info --tag-display-limit 0
        "${packages}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
# Lintian says so when it runs as root, as the tests may.
string(REGEX REPLACE "[^\n]*running with root privileges is not recommended[^\n]*\n" "" errors
    "${errors}")
message(STATUS "lintian ${packages}:\n${output}${errors}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian found errors or warnings (${result})")
endif()
