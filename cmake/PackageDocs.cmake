# The documents that go with the program on Linux and make up a Debian
# package's share: the manual page in English and Ukrainian, the licence as a
# machine-readable copyright file, and the changelog, each compressed as
# Debian wants it (gzip -9 without a name or time, so the same every build).
include_guard(GLOBAL)
include(GNUInstallDirs)

find_program(TYVOLAN_GZIP gzip REQUIRED)

# Writes `source` compressed to `target`, and configures again when `source` changes.
function(tyvolan_gzip source target)
    get_filename_component(dir "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    execute_process(
        COMMAND "${TYVOLAN_GZIP}" -9 -n -c "${source}"
        OUTPUT_FILE "${target}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip could not compress ${source}")
    endif()
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
endfunction()

# The machine-readable copyright file (DEP-5) at `target`, from LICENSE.
function(tyvolan_write_copyright target)
    set(license_file "${PROJECT_SOURCE_DIR}/LICENSE")
    file(READ "${license_file}" license)
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${license_file}")
    if(NOT license MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
        message(FATAL_ERROR "LICENSE is not the MIT licence with one copyright line")
    endif()
    set(holders "${CMAKE_MATCH_1}")
    # The licence text as the field's continuation lines: a space before each
    # line, and " ." for an empty one.
    string(REPLACE "\n\n" "\n.\n" text "${CMAKE_MATCH_2}")
    string(REPLACE "\n" "\n " text " ${text}")
    file(WRITE "${target}" "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: tyvolan

Files: *
Copyright: ${holders}
License: MIT

License: MIT
${text}
")
endfunction()

# Writes the documents under `dir` and installs them.
function(tyvolan_add_package_docs dir)
    tyvolan_write_copyright("${dir}/copyright")
    set(TYVOLAN_PACKAGE_MAINTAINER "${TYVOLAN_MAKER_COMPANY} <${TYVOLAN_PACKAGE_CONTACT}>")
    configure_file("${PROJECT_SOURCE_DIR}/resources/linux/changelog.in" "${dir}/changelog" @ONLY)
    tyvolan_gzip("${dir}/changelog" "${dir}/changelog.gz")
    set(man "${PROJECT_SOURCE_DIR}/resources/linux/man")
    tyvolan_gzip("${man}/tyvolan.6" "${dir}/man/man6/tyvolan.6.gz")
    tyvolan_gzip("${man}/tyvolan.uk.6" "${dir}/man/uk/man6/tyvolan.6.gz")

    install(FILES "${dir}/copyright" "${dir}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
    install(DIRECTORY "${dir}/man/" DESTINATION "${CMAKE_INSTALL_MANDIR}")
endfunction()
