# The time that a release's files carry, as the reproducible-builds
# convention has it: SOURCE_DATE_EPOCH when it is set; else the time of the
# last commit, when the sources are a git checkout of their own; else (a
# tarball without .git) the date of the newest entry of the changelog, which
# is where Debian's own package builds take it from.
include_guard(GLOBAL)

# Sets `out` to that time, in seconds since 1970, for the sources in
# `source_dir` with the Debian changelog `changelog`.
function(tyvolan_source_date_epoch out source_dir changelog)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
            message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: "
                "[$ENV{SOURCE_DATE_EPOCH}]")
        endif()
        set(${out} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
        return()
    endif()

    find_program(TYVOLAN_GIT git)
    if(TYVOLAN_GIT)
        # Only a checkout of these sources counts, not a repository that
        # happens to hold an unpacked tarball.
        execute_process(COMMAND "${TYVOLAN_GIT}" -C "${source_dir}" rev-parse --show-toplevel
            OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE result ERROR_QUIET)
        if(result EQUAL 0)
            file(REAL_PATH "${top}" top)
            file(REAL_PATH "${source_dir}" source)
        endif()
        if(result EQUAL 0 AND top STREQUAL source)
            execute_process(COMMAND "${TYVOLAN_GIT}" -C "${source_dir}" log -1 --format=%ct
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE result ERROR_QUIET)
            if(result EQUAL 0 AND epoch MATCHES "^[0-9]+$")
                set(${out} "${epoch}" PARENT_SCOPE)
                return()
            endif()
        endif()
    endif()

    find_program(TYVOLAN_DPKG_PARSECHANGELOG dpkg-parsechangelog)
    if(NOT TYVOLAN_DPKG_PARSECHANGELOG)
        message(FATAL_ERROR "Neither SOURCE_DATE_EPOCH nor a git checkout gives the time "
            "of the sources, and dpkg-parsechangelog (Debian: dpkg-dev) is missing to "
            "read it from ${changelog}")
    endif()
    execute_process(COMMAND "${TYVOLAN_DPKG_PARSECHANGELOG}" -l "${changelog}" -S Timestamp
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "No date in the changelog ${changelog}: ${errors}")
    endif()
    set(${out} "${epoch}" PARENT_SCOPE)
endfunction()
