#!/usr/bin/env bash
# Reads the ELF headers of a built program with readelf and checks its
# hardening: a position-independent executable, full RELRO (a read-only
# relocation segment, every symbol bound at start-up), the stack protector and,
# when asked, glibc's fortified functions.
#
# Usage: hardening_check.sh --fortify=required|reported PROGRAM
#   required: the program must import a fortified __*_chk function;
#   reported: it is listed, not required, as a program may have no call whose
#             buffer size the compiler knows.
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

usage() {
    echo "usage: $0 --fortify=required|reported PROGRAM" >&2
    exit 2
}

[ "$#" -eq 2 ] || usage
read_fortify_option "$1"
program=$2
[ -f "$program" ] || {
    echo "no such file: $program" >&2
    exit 2
}

file_header=$(readelf --file-header --wide "$program")
segments=$(readelf --program-headers --wide "$program")
dynamic=$(readelf --dynamic --wide "$program")
# Undefined dynamic symbols, without their version: what the program imports.
imports=$(readelf --dyn-syms --wide "$program" | awk '$7 == "UND" && $8 != "" { sub(/@.*/, "", $8); print $8 }' | sort -u)
fortified=$(grep -E '^__[A-Za-z0-9_]+_chk$' <<<"$imports" || true)

# A PIE is of type DYN like a shared library, but has a program interpreter.
is_pie() { grep -Eq '^ *Type: +DYN ' <<<"$file_header" && grep -Eq '^ *INTERP ' <<<"$segments"; }
has_relro() { grep -Eq '^ *GNU_RELRO ' <<<"$segments"; }
binds_now() { grep -Eq '\((FLAGS|FLAGS_1|BIND_NOW)\) .*\bNOW\b|\(BIND_NOW\)' <<<"$dynamic"; }
imports_stack_protector() { grep -qx '__stack_chk_fail' <<<"$imports"; }
imports_fortified() { [ -n "$fortified" ]; }

echo "$program:"
check "position-independent executable (type DYN with an interpreter)" is_pie
check "RELRO segment (PT_GNU_RELRO)" has_relro
check "bound at start-up (BIND_NOW / FLAGS_1 NOW)" binds_now
check "stack protector (imports __stack_chk_fail)" imports_stack_protector
if [ "$fortify_required" -eq 1 ]; then
    check "fortified calls (imports a __*_chk function)" imports_fortified
fi
echo "      fortified calls imported: $(paste -sd " " <<<"${fortified:-none}")"
finish_checks
