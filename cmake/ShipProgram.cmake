# cmake -DPROGRAM=... -DSHIPPED=... [-DSTRIP=...] -P ShipProgram.cmake: the
# program as shipped. One that still has its symbols is stripped into SHIPPED;
# one that the linker stripped already (a release, linked with -s) is copied
# unchanged, so that the installer carries exactly the program published
# beside it: stripping it again would rewrite its checksum and its last
# section's size. Strip writes the time it runs into the PE header unless
# SOURCE_DATE_EPOCH gives one: 0, as the linker leaves it (see
# cmake/Reproducible.cmake).

# The little-endian number of SIZE bytes at OFFSET of PROGRAM.
function(read_number out offset size)
    file(READ "${PROGRAM}" hex OFFSET ${offset} LIMIT ${size} HEX)
    set(value 0)
    math(EXPR last "${size} - 1")
    foreach(byte RANGE ${last} 0 -1)
        math(EXPR at "${byte} * 2")
        string(SUBSTRING "${hex}" ${at} 2 digits)
        math(EXPR value "${value} * 256 + 0x${digits}")
    endforeach()
    set(${out} ${value} PARENT_SCOPE)
endfunction()

# The COFF header follows "PE\0\0" at the offset kept at 0x3c; its symbol table
# pointer and count sit 8 and 12 bytes into it.
read_number(header 60 4)
math(EXPR symbols_at "${header} + 4 + 12")
read_number(symbols ${symbols_at} 4)

if(symbols EQUAL 0 OR NOT STRIP)
    file(COPY_FILE "${PROGRAM}" "${SHIPPED}")
else()
    set(ENV{SOURCE_DATE_EPOCH} 0)
    execute_process(COMMAND "${STRIP}" -o "${SHIPPED}" "${PROGRAM}" COMMAND_ERROR_IS_FATAL ANY)
endif()
