#!/usr/bin/env bash
# Reads the PE headers and symbols of a Windows program built with MinGW-w64 and
# checks its hardening: address space layout randomisation with high entropy
# and the relocations it needs, data execution prevention, the stack protector,
# no DLL of its own beside the system's (nothing to go missing or be planted
# next to it) and, when asked, the fortified string functions.
#
# Usage: pe_hardening_check.sh --fortify=required|reported OBJDUMP PROGRAM
#   OBJDUMP: the toolchain's objdump (x86_64-w64-mingw32-objdump);
#   PROGRAM: an unstripped executable, as the build leaves it: the stack
#            protector and fortification are read from its symbol table, as
#            static linking leaves no import to show them.
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

usage() {
    echo "usage: $0 --fortify=required|reported OBJDUMP PROGRAM" >&2
    exit 2
}

[ "$#" -eq 3 ] || usage
read_fortify_option "$1"
objdump=$2
program=$3
[ -f "$program" ] || {
    echo "no such file: $program" >&2
    exit 2
}

headers=$("$objdump" --private-headers "$program")
# The names of the symbols the program defines, one a line.
symbols=$("$objdump" --syms "$program" | awk '/^\[ *[0-9]+\]/ { print $NF }' | sort -u)
dlls=$(awk '/DLL Name:/ { print $3 }' <<<"$headers" | sort -u)
# MinGW's own run-time DLLs (libstdc++-6, libgcc_s_seh-1, libwinpthread-1,
# libssp-0) and the DLLs CMake builds are all named lib*.dll; the system's are not.
own_dlls=$(grep -i '^lib.*\.dll$' <<<"$dlls" || true)
fortified=$(grep -E '^__[A-Za-z0-9_]+_chk$' <<<"$symbols" || true)

characteristic() { awk '/^DllCharacteristics/,/^SizeOfStackReserve/' <<<"$headers" | grep -w "$1" > /dev/null; }
# Data directory entry 5, the base relocations, with a size other than zero.
has_relocations() { grep -Eq '^Entry 5 [0-9a-f]+ 0*[1-9a-f][0-9a-f]* ' <<<"$headers"; }
has_stack_protector() { grep -qx '__stack_chk_fail' <<<"$symbols"; }
imports_no_own_dll() { [ -z "$own_dlls" ]; }
has_fortified() { [ -n "$fortified" ]; }

echo "$program:"
check "ASLR (DllCharacteristics DYNAMIC_BASE)" characteristic DYNAMIC_BASE
check "64-bit ASLR (DllCharacteristics HIGH_ENTROPY_VA)" characteristic HIGH_ENTROPY_VA
check "relocations kept, so that the image can be moved (base relocation directory)" \
    has_relocations
check "DEP (DllCharacteristics NX_COMPAT)" characteristic NX_COMPAT
check "stack protector (links __stack_chk_fail)" has_stack_protector
check "no DLL of its own imported (statically linked)" imports_no_own_dll
if [ "$fortify_required" -eq 1 ]; then
    check "fortified calls (links a __*_chk function)" has_fortified
fi
echo "      DLLs imported: $(paste -sd " " <<<"${dlls:-none}")"
echo "      fortified calls linked: $(paste -sd " " <<<"${fortified:-none}")"
finish_checks
