# Run by cpack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS),
# before it copies the package out of its own folder: makes the package anew with Debian's own dpkg-deb, so that the same files
# give the same bytes whoever builds them, and writes SHA256SUMS beside it.
#
# CPack takes the files' times from SOURCE_DATE_EPOCH (set by
# CPackProjectConfig.cmake), but their modes, and the modes of the archive's
# own members, from the umask of the build. Here every file is made
# rw-r--r--, every program and folder rwxr-xr-x (which is all the package
# holds, as Debian's policy wants it), owned by root, in the order of their
# names, the times clamped to SOURCE_DATE_EPOCH: dpkg-deb does the last two.
cmake_minimum_required(VERSION 3.22)

find_program(TYVOLAN_DPKG_DEB dpkg-deb REQUIRED)
find_program(TYVOLAN_CHMOD chmod REQUIRED)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command} failed (${result}):\n${output}")
    endif()
endfunction()

set(sums "")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    get_filename_component(name "${package}" NAME)
    set(root "${CPACK_TOPLEVEL_DIRECTORY}/reproducible/${name}")
    file(REMOVE_RECURSE "${root}")
    get_filename_component(parent "${root}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    run("${TYVOLAN_DPKG_DEB}" --raw-extract "${package}" "${root}")
    run("${TYVOLAN_CHMOD}" -R u=rwX,go=rX "${root}")
    # One compressor thread: the same bytes on a machine of any number of cores.
    run("${TYVOLAN_DPKG_DEB}" --root-owner-group -Zxz --threads-max=1 --build "${root}" "${package}")
    file(REMOVE_RECURSE "${root}")
    file(SHA256 "${package}" sum)
    string(APPEND sums "${sum}  ${name}\n")
    message(STATUS "Made reproducible: ${package}")
endforeach()

# Beside the packages, where cpack copies them next: checked with
# `sha256sum -c SHA256SUMS` in that folder.
if(sums)
    file(MAKE_DIRECTORY "${CPACK_PACKAGE_DIRECTORY}")
    file(WRITE "${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS" "${sums}")
    message(STATUS "Checksums: ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS")
endif()
