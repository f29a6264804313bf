# The Windows installer, made with NSIS: the target `installer` writes
# tyvolan-<version>-setup.exe at the top of the build folder, holding the
# program stripped of its symbols. See resources/windows/tyvolan.nsi.in.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/MakerTexts.cmake")

set(TYVOLAN_SETUP_FILE "${PROJECT_BINARY_DIR}/tyvolan-${PROJECT_VERSION}-setup.exe")

# The program's title, read from where both front ends take it, so that the
# installer cannot name the program otherwise.
file(STRINGS "${PROJECT_SOURCE_DIR}/forms/texts.h" title_line ENCODING UTF-8
    REGEX "ApplicationTitle = \"[^\"$\\\\{%]+\"")
if(NOT title_line MATCHES "ApplicationTitle = \"([^\"]+)\"")
    message(FATAL_ERROR "forms/texts.h: no ApplicationTitle the installer can use")
endif()
set(TYVOLAN_NSIS_TITLE "${CMAKE_MATCH_1}")

# A quoted NSIS string holding `value` unchanged, with `dollar` standing for
# `$`. Quotes and line breaks are written as $\ escapes; `{`, `\` and `%` as
# ${U+..} characters, because makensis substitutes ${define} and $%VARIABLE%
# even after an escaped `$`, and reads `$$\n` as `$` and a line break. Byte by
# byte, so that no replacement touches what another wrote; the bytes of other
# UTF-8 characters pass through unchanged.
function(tyvolan_nsis_literal out value dollar)
    set(escapes "$=${dollar}" "{=\${U+7B}" "\\=\${U+5C}" "%=\${U+25}" "\"=$\\\""
        "\n=$\\n" "\r=$\\r" "\t=$\\t")
    string(LENGTH "${value}" length)
    set(literal "\"")
    set(position 0)
    while(position LESS length)
        string(SUBSTRING "${value}" ${position} 1 byte)
        set(written "${byte}")
        foreach(escape IN LISTS escapes)
            string(SUBSTRING "${escape}" 0 1 special)
            if(byte STREQUAL special)
                string(SUBSTRING "${escape}" 2 -1 written)
                break()
            endif()
        endforeach()
        string(APPEND literal "${written}")
        math(EXPR position "${position} + 1")
    endwhile()
    string(APPEND literal "\"")
    set(${out} "${literal}" PARENT_SCOPE)
endfunction()

# A string that the installer uses as it runs (a registry value, say), where
# `$$` is a `$`.
function(tyvolan_nsis_string_literal out value)
    tyvolan_nsis_literal(literal "${value}" "$$")
    set(${out} "${literal}" PARENT_SCOPE)
endfunction()

# A string of the installer's version information, which makensis only
# compiles in: `$$` would stay two, so `$` is written as the character U+24.
function(tyvolan_nsis_version_literal out value)
    tyvolan_nsis_literal(literal "${value}" "\${U+24}")
    set(${out} "${literal}" PARENT_SCOPE)
endfunction()

# A quoted file path for the script; refused when it holds a character that
# would need escaping, as the path of a build folder never should.
function(tyvolan_nsis_path_literal out path)
    if(path MATCHES "[\"$%{\\]")
        message(FATAL_ERROR "The installer script cannot name \"${path}\": "
            "move the source or build folder to a path without \", $, %, { or \\.")
    endif()
    set(${out} "\"${path}\"" PARENT_SCOPE)
endfunction()

# Writes the installer script `nsi_file`, which packs `program` into
# `setup_file`, from the TYVOLAN_MAKER_ variables as the caller sees them.
function(tyvolan_write_installer_script nsi_file program setup_file)
    tyvolan_nsis_path_literal(TYVOLAN_NSIS_PROGRAM_LITERAL "${program}")
    tyvolan_nsis_path_literal(TYVOLAN_NSIS_SETUP_LITERAL "${setup_file}")
    tyvolan_nsis_path_literal(TYVOLAN_NSIS_ICON_LITERAL
        "${PROJECT_SOURCE_DIR}/resources/icons/tyvolan.ico")
    # The welcome and finish page picture at each density the painter paints.
    foreach(density IN ITEMS "" 1.25 1.5 2)
        if(density)
            string(REPLACE "." "_" name "_${density}")
            set(file "wizard@${density}x.bmp")
        else()
            set(name "")
            set(file "wizard.bmp")
        endif()
        if(NOT "windows/${file}" IN_LIST TYVOLAN_WIZARD_PICTURE_FILES)
            message(FATAL_ERROR "resources/CMakeLists.txt paints no windows/${file}")
        endif()
        tyvolan_nsis_path_literal(TYVOLAN_NSIS_WIZARD${name}_LITERAL
            "${PROJECT_SOURCE_DIR}/resources/windows/${file}")
    endforeach()
    tyvolan_nsis_string_literal(TYVOLAN_NSIS_COMPANY_LITERAL "${TYVOLAN_MAKER_COMPANY}")
    foreach(suffix COMPANY COPYRIGHT TRADEMARKS)
        tyvolan_nsis_version_literal(TYVOLAN_NSIS_VERSION_${suffix}_LITERAL
            "${TYVOLAN_MAKER_${suffix}}")
    endforeach()
    configure_file("${PROJECT_SOURCE_DIR}/resources/windows/tyvolan.nsi.in" "${nsi_file}" @ONLY)
endfunction()

find_program(TYVOLAN_MAKENSIS makensis)
if(NOT TYVOLAN_MAKENSIS)
    message(FATAL_ERROR "makensis not found: install NSIS (Debian: nsis) to build the installer, "
        "or configure with -DTYVOLAN_BUILD_INSTALLER=OFF")
endif()

# The program as shipped: without symbols, made by the target
# tyvolan_shipped_program (cmake/ShipProgram.cmake). A toolchain without strip
# (MSVC) keeps its symbols apart from the program anyway.
set(TYVOLAN_SHIPPED_PROGRAM "${PROJECT_BINARY_DIR}/installer/tyvolan.exe")
set(ship_program "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:tyvolan>"
    "-DSHIPPED=${TYVOLAN_SHIPPED_PROGRAM}" "-DSTRIP=${CMAKE_STRIP}"
    -P "${PROJECT_SOURCE_DIR}/cmake/ShipProgram.cmake")
add_custom_command(OUTPUT "${TYVOLAN_SHIPPED_PROGRAM}"
    COMMAND ${ship_program}
    DEPENDS tyvolan "${PROJECT_SOURCE_DIR}/cmake/ShipProgram.cmake"
    COMMENT "The program as shipped, for the installer"
    VERBATIM)
add_custom_target(tyvolan_shipped_program DEPENDS "${TYVOLAN_SHIPPED_PROGRAM}")

# tyvolan_add_installer(TARGET NSI_FILE SETUP_FILE [PROGRAM]): a target, built
# by default, that compiles the script NSI_FILE (written by
# tyvolan_write_installer_script for PROGRAM, by default
# TYVOLAN_SHIPPED_PROGRAM) into SETUP_FILE. makensis fails on any warning: one
# is how a badly escaped text shows.
function(tyvolan_add_installer target nsi_file setup_file)
    set(program "${TYVOLAN_SHIPPED_PROGRAM}")
    if(ARGC GREATER 3)
        set(program "${ARGV3}")
    endif()
    list(TRANSFORM TYVOLAN_WIZARD_PICTURE_FILES PREPEND "${PROJECT_SOURCE_DIR}/resources/"
        OUTPUT_VARIABLE wizard_pictures)
    add_custom_command(OUTPUT "${setup_file}"
        COMMAND "${TYVOLAN_MAKENSIS}" -INPUTCHARSET UTF8 -V2 -WX "${nsi_file}"
        DEPENDS "${nsi_file}" "${program}"
            "${PROJECT_SOURCE_DIR}/resources/icons/tyvolan.ico"
            ${wizard_pictures}
        COMMENT "Making the installer ${setup_file}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${setup_file}")
    add_dependencies(${target} tyvolan_shipped_program)
endfunction()

set(nsi_file "${PROJECT_BINARY_DIR}/installer/tyvolan.nsi")
tyvolan_write_installer_script("${nsi_file}" "${TYVOLAN_SHIPPED_PROGRAM}" "${TYVOLAN_SETUP_FILE}")
tyvolan_add_installer(installer "${nsi_file}" "${TYVOLAN_SETUP_FILE}")
