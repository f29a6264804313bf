# TYVOLAN_HARDEN: the hardening a shipped program gets. On ELF platforms:
# position-independent executables, full RELRO (read-only relocations, bound at
# start-up), a stack protector, and _FORTIFY_SOURCE=2 where the code is
# optimised (glibc ignores it, with a warning, otherwise). With MinGW-w64: ASLR
# with high entropy, DEP, the stack protector and _FORTIFY_SOURCE=2. Set at
# directory level, so it covers every target of the tree.
#
# The sanitizer and fuzz builds are for finding faults, never shipped, and go
# without: _FORTIFY_SOURCE sends memcpy and friends to glibc's __*_chk
# variants, which AddressSanitizer does not check as it checks the plain ones,
# and ASan's own stack checks supersede the stack protector.
include(CMakeDependentOption)
cmake_dependent_option(TYVOLAN_HARDEN "Harden the programs (PIE, RELRO, stack protector, fortify)"
    ON "NOT TYVOLAN_SANITIZE;NOT TYVOLAN_FUZZ" OFF)

# Registers a test that reads the ELF or PE headers of the program that TARGET
# builds and checks the hardening below; does nothing where that cannot be
# read. Call it where tests are enabled.
function(tyvolan_add_hardening_test target)
    if(TYVOLAN_HARDENING_CHECKABLE)
        add_test(NAME hardening.${target}
            COMMAND "${PROJECT_SOURCE_DIR}/tests/hardening/hardening_check.sh"
                    --fortify=reported "$<TARGET_FILE:${target}>")
    elseif(TYVOLAN_PE_HARDENING_CHECKABLE)
        add_test(NAME hardening.${target}
            COMMAND "${PROJECT_SOURCE_DIR}/tests/hardening/pe_hardening_check.sh"
                    --fortify=reported "${CMAKE_OBJDUMP}" "$<TARGET_FILE:${target}>")
    endif()
endfunction()

# Whether hardening_check.sh (ELF) or pe_hardening_check.sh (PE, MinGW) can
# read what this build makes.
set(TYVOLAN_HARDENING_CHECKABLE OFF)
set(TYVOLAN_PE_HARDENING_CHECKABLE OFF)

if(NOT TYVOLAN_HARDEN)
    return()
endif()

if(MSVC)
    # ASLR (/DYNAMICBASE), DEP (/NXCOMPAT) and /GS are on by default; add
    # Control Flow Guard.
    add_compile_options(/guard:cf)
    add_link_options(/guard:cf)
elseif(EMSCRIPTEN)
    # WebAssembly keeps return addresses outside the memory that code can
    # write, and has no relocations to make read-only: the browser's sandbox
    # bounds every access to the module's own memory.
    message(STATUS "Hardening: WebAssembly's own sandbox")
elseif(UNIX AND NOT APPLE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    add_compile_options(
        -fstack-protector-strong
        # -U first: some toolchains define it already, and a second -D would warn.
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    add_link_options(-Wl,-z,relro,-z,now)
    set(TYVOLAN_HARDENING_CHECKABLE ON)
elseif(MINGW)
    # ASLR with high entropy and DEP are binutils' defaults since 2.36, named
    # here so that an older linker makes the same program. The stack protector
    # and the fortified functions come from GCC's libssp, which the driver
    # links (statically, like the rest) only when told at link time too.
    add_compile_options(
        -fstack-protector-strong
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    add_link_options(-fstack-protector-strong -Wl,--dynamicbase,--high-entropy-va,--nxcompat)
    set(TYVOLAN_PE_HARDENING_CHECKABLE ON)
else()
    message(STATUS "Hardening: only the toolchain's defaults on this platform")
endif()
