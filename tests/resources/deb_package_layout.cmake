# Builds the Debian package with CPack, unpacks it as dpkg would install it,
# and checks that each of EXPECTED_FILES is there, that the Maintainer field is
# EXPECTED_MAINTAINER, that Depends names EXPECTED_DEPENDS, and that the
# unpacked START_PROGRAM starts, paints its window and exits cleanly.
# Run with -P and -D CPACK_COMMAND, CPACK_CONFIG, DPKG_DEB, WORK_DIR,
# EXPECTED_FILES, EXPECTED_MAINTAINER, EXPECTED_DEPENDS, START_PROGRAM.
cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

execute_process(
    COMMAND "${CPACK_COMMAND}" --config "${CPACK_CONFIG}" -G DEB -B "${WORK_DIR}/out"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()

file(GLOB packages "${WORK_DIR}/out/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package, found ${count}: ${packages}\n${output}")
endif()

execute_process(
    COMMAND "${DPKG_DEB}" -x "${packages}" "${WORK_DIR}/root"
    RESULT_VARIABLE result
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x failed (${result}):\n${output}")
endif()

set(missing "")
foreach(path IN LISTS EXPECTED_FILES)
    if(NOT EXISTS "${WORK_DIR}/root/${path}")
        list(APPEND missing "${path}")
    endif()
endforeach()
if(missing)
    file(GLOB_RECURSE installed RELATIVE "${WORK_DIR}/root" "${WORK_DIR}/root/*")
    string(REPLACE ";" "\n  " missing "${missing}")
    string(REPLACE ";" "\n  " installed "${installed}")
    message(FATAL_ERROR "missing from the package:\n  ${missing}\nit holds:\n  ${installed}")
endif()

execute_process(
    COMMAND "${DPKG_DEB}" --field "${packages}" Maintainer
    OUTPUT_VARIABLE maintainer
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT maintainer STREQUAL EXPECTED_MAINTAINER)
    message(FATAL_ERROR "Maintainer is [${maintainer}], expected [${EXPECTED_MAINTAINER}]")
endif()

execute_process(
    COMMAND "${DPKG_DEB}" --field "${packages}" Depends
    OUTPUT_VARIABLE depends
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT depends MATCHES "(^|[ ,])${EXPECTED_DEPENDS}([ ,(]|$)")
    message(FATAL_ERROR "Depends is [${depends}], expected it to name ${EXPECTED_DEPENDS}")
endif()

execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen TYVOLAN_EXIT_AFTER_FIRST_PAINT=1
        "${WORK_DIR}/root/${START_PROGRAM}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the unpacked ${START_PROGRAM} did not start and exit cleanly (${result}):\n${output}")
endif()

execute_process(
    COMMAND "${DPKG_DEB}" --field "${packages}" Package Version Depends
    OUTPUT_VARIABLE fields)
message(STATUS "${packages}:\n${fields}")
