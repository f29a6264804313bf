#!/usr/bin/env bash
# Checks that a Windows program built with MinGW-w64 imports nothing that
# Windows 7 SP1 lacks, so that it starts there: a function of a newer Windows
# must be loaded at run time beside its fallback instead.
#
# Every imported function must
#   - come from a DLL that Windows 7 has (the list below), and
#   - be declared by MinGW-w64's headers for Windows 7 (_WIN32_WINNT and
#     WINVER 0x0601), which declare a function of a newer Windows only for a
#     newer version: a probe naming every imported function is compiled.
# The headers leave a few functions of the C run-time undeclared at any
# version: those that MinGW-w64's own start-up code calls. Such a function
# passes only if a bare program of the same toolchain (STARTUP_PROBE) imports
# it from the same DLL too.
#
# Usage: windows7_imports_check.sh OBJDUMP COMPILER STARTUP_PROBE PROGRAM
#   OBJDUMP:       the toolchain's objdump (x86_64-w64-mingw32-objdump);
#   COMPILER:      the toolchain's C or C++ compiler driver, for the probe;
#   STARTUP_PROBE: a program of the toolchain with nothing of its own;
#   PROGRAM:       the program to check.
set -euo pipefail
export LC_ALL=C

[ "$#" -eq 4 ] || {
    echo "usage: $0 OBJDUMP COMPILER STARTUP_PROBE PROGRAM" >&2
    exit 2
}
objdump=$1
compiler=$2
startup_probe=$3
program=$4
for file in "$startup_probe" "$program"; do
    [ -f "$file" ] || {
        echo "no such file: $file" >&2
        exit 2
    }
done

# The DLLs of Windows 7 SP1 that a program like this may import, with the
# headers that declare their functions. shcore.dll (Windows 8.1), the
# api-ms-win-* sets and the Universal C run-time (ucrtbase.dll, an update on
# Windows 7) are not among them.
declare -A headers_of=(
    [advapi32.dll]="windows.h wincrypt.h ntsecapi.h"
    [comctl32.dll]="commctrl.h"
    [comdlg32.dll]="commdlg.h"
    [crypt32.dll]="wincrypt.h"
    [dwmapi.dll]="dwmapi.h"
    [gdi32.dll]="windows.h"
    [imm32.dll]="imm.h"
    [kernel32.dll]="windows.h"
    [msimg32.dll]="windows.h"
    [msvcrt.dll]="stdio.h stdlib.h string.h wchar.h locale.h signal.h setjmp.h process.h io.h errno.h excpt.h"
    [ole32.dll]="objbase.h"
    [oleacc.dll]="oleacc.h"
    [oleaut32.dll]="oleauto.h"
    [shell32.dll]="shellapi.h shlobj.h"
    [shlwapi.dll]="shlwapi.h"
    [user32.dll]="windows.h"
    [usp10.dll]="usp10.h"
    [uxtheme.dll]="uxtheme.h"
    [version.dll]="winver.h"
    [windowscodecs.dll]="wincodec.h"
    [winmm.dll]="mmsystem.h"
    [ws2_32.dll]="winsock2.h ws2tcpip.h"
)

# "dll function" lines, the DLL in lower case; "<none>" for a function
# imported by ordinal, which says nothing of what it is.
imports_of() {
    "$objdump" --private-headers "$1" | awk '
        /^The Import Tables/ { inside = 1; next }
        inside && /^[A-Z]/ { inside = 0 }
        inside && /DLL Name:/ { dll = tolower($3); next }
        # vma, hint and name; the tables heading each DLL have more fields.
        inside && dll != "" && $1 ~ /^[0-9a-f]+$/ && (NF == 3 || $3 == "<none>") { print dll, $3 }
    '
}

imports=$(imports_of "$program")
startup_imports=$(imports_of "$startup_probe")
[ -n "$imports" ] || {
    echo "$program imports nothing: not a program of this toolchain?" >&2
    exit 2
}
count=$(wc -l <<<"$imports")
dlls=$(cut -d' ' -f1 <<<"$imports" | sort -u)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The names a probe naming every import leaves undeclared, compiled as C (no
# overloads) with these version macros.
undeclared_names() {
    local probe="$work/probe.c"
    {
        echo "#include <winsock2.h>"
        echo "#include <windows.h>"
        for dll in $dlls; do
            for header in ${headers_of[$dll]:-}; do
                echo "#include <$header>"
            done
        done
        echo "#include <shellscalingapi.h>"  # shcore.dll's, to name what it is
        # In a function: some of the C run-time's data are macros reading a function's result.
        echo "void probe(void) {"
        echo "    const void *volatile imported;"
        cut -d' ' -f2 <<<"$imports" | grep -v '^<none>$' | sort -u |
            sed 's/.*/    imported = (const void *)\&&;/'
        echo "}"
    } >"$probe"
    local output
    output=$("$compiler" -x c -std=gnu11 -fsyntax-only -w -DUNICODE -D_UNICODE "$@" "$probe" 2>&1) || true
    # Anything but an undeclared name is a fault of the probe, not of the program.
    if grep 'error:' <<<"$output" | grep -v "' undeclared" > /dev/null; then
        echo "the probe does not compile:" >&2
        echo "$output" >&2
        exit 2
    fi
    grep -o "'[A-Za-z_][A-Za-z0-9_]*' undeclared" <<<"$output" | cut -d"'" -f2 | sort -u
}

for_windows7=$(undeclared_names -D_WIN32_WINNT=0x0601 -DWINVER=0x0601)
for_newest=$(undeclared_names -D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00 -DNTDDI_VERSION=0x0A00000B)

failures=0
startup_only=0
fail() {
    echo "FAIL  $1"
    failures=$((failures + 1))
}
echo "$program:"
while read -r dll function; do
    if [ -z "${headers_of[$dll]+known}" ]; then
        fail "$function ($dll): $dll is not a DLL of Windows 7"
    elif [ "$function" = "<none>" ]; then
        fail "a function of $dll imported by ordinal, which cannot be checked"
    elif grep -qx "$function" <<<"$for_windows7"; then
        if ! grep -qx "$function" <<<"$for_newest"; then
            fail "$function ($dll): declared only for a Windows newer than 7"
        elif grep -qx "$dll $function" <<<"$startup_imports"; then
            startup_only=$((startup_only + 1))
        else
            fail "$function ($dll): declared by none of the headers of its DLL"
        fi
    fi
done <<<"$imports"

echo "      DLLs imported: $(paste -sd " " <<<"$dlls")"
echo "      of them undeclared but imported by the toolchain's bare program too" \
    "(its start-up's): $startup_only"
echo "$failures of $count imported functions are not in the Windows 7 API"
[ "$failures" -eq 0 ]
