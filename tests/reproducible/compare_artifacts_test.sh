#!/usr/bin/env bash
# Checks that tools/compare-artifacts finds a difference wherever one is made,
# and says where, and finds none between equal files: each case below makes
# two files that differ in one way and names what the report must say.
#
#   compare_artifacts_test.sh windows COMPARE PROGRAM.exe MAKENSIS WORK_DIR
#       a Windows program and NSIS installers made from a small script;
#   compare_artifacts_test.sh deb COMPARE DPKG_DEB PROGRAM WORK_DIR
#       Debian packages made from a small tree, one with an ELF program.
set -euo pipefail
kind=${1:?usage: compare_artifacts_test.sh windows|deb COMPARE ...}
compare=$2
failures=0

# expect NAME STATUS PATTERN FIRST SECOND: the comparison of FIRST and SECOND
# ends with STATUS and, where PATTERN is not empty, its report has a line
# matching PATTERN (an extended regular expression).
expect() {
    local name=$1 status=$2 pattern=$3 first=$4 second=$5 report actual=0
    report=$("$compare" "$first" "$second" 2>&1) || actual=$?
    if [ "$actual" -ne "$status" ] || { [ -n "$pattern" ] && ! grep -Eq -- "$pattern" <<< "$report"; }; then
        echo "FAILED $name: exit status $actual (expected $status), report:"
        echo "$report" | sed 's/^/    /'
        echo "    expected a line matching: $pattern"
        failures=$((failures + 1))
    else
        echo "ok $name"
    fi
}

# patch FILE OFFSET BYTE: writes one byte (two hex digits) at OFFSET.
patch() {
    printf "\\x$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# u32 FILE OFFSET: the little-endian 32-bit number at OFFSET of FILE.
u32() {
    od -An -t u4 -j "$2" -N 4 "$1" | tr -d ' '
}

windows_cases() {
    local program=$1 makensis=$2 work=$3
    cp "$program" "$work/a.exe"
    cp "$program" "$work/same.exe"
    expect "an equal program" 0 "the same" "$work/a.exe" "$work/same.exe"

    local pe
    pe=$(u32 "$work/a.exe" 60)
    cp "$program" "$work/stamped.exe"
    patch "$work/stamped.exe" $((pe + 8)) 5a
    expect "the PE time stamp" 1 "COFF header, TimeDateStamp" "$work/a.exe" "$work/stamped.exe"

    # A byte in the middle of the code: the first section's raw data.
    local optional_size table text_size text_offset
    optional_size=$(od -An -t u2 -j $((pe + 20)) -N 2 "$work/a.exe" | tr -d ' ')
    table=$((pe + 24 + optional_size))
    text_size=$(u32 "$work/a.exe" $((table + 16)))
    text_offset=$(u32 "$work/a.exe" $((table + 20)))
    cp "$program" "$work/code.exe"
    patch "$work/code.exe" $((text_offset + text_size / 2)) ff
    expect "a byte of code" 1 "section \\.text \\+ 0x" "$work/a.exe" "$work/code.exe"

    cp "$program" "$work/longer.exe"
    printf 'x' >> "$work/longer.exe"
    expect "appended data" 1 "sizes differ" "$work/a.exe" "$work/longer.exe"

    # Installers of one embedded file that differs in one byte, or only in
    # the time stored with it.
    local index
    for index in 1 2 3; do
        mkdir -p "$work/nsis$index"
        printf 'the same text\n' > "$work/nsis$index/data.txt"
        cat > "$work/nsis$index/setup.nsi" << SCRIPT
Unicode true
OutFile "$work/nsis$index/setup.exe"
RequestExecutionLevel user
Section
    SetOutPath "\$TEMP"
    File "$work/nsis$index/data.txt"
SectionEnd
SCRIPT
    done
    printf 'the same tent\n' > "$work/nsis2/data.txt"
    touch -d @1000000000 "$work/nsis1/data.txt" "$work/nsis2/data.txt"
    touch -d @2000000000 "$work/nsis3/data.txt"
    for index in 1 2 3; do
        "$makensis" -V1 "$work/nsis$index/setup.nsi"
    done
    expect "an embedded file's content" 1 "data\\.txt: its content differs" \
        "$work/nsis1/setup.exe" "$work/nsis2/setup.exe"
    expect "an embedded file's stored time" 1 "data\\.txt: stored time" \
        "$work/nsis1/setup.exe" "$work/nsis3/setup.exe"
}

deb_cases() {
    local dpkg_deb=$1 program=$2 work=$3
    # tree NAME [PROGRAM]: a tree of one folder and one file in $work/NAME,
    # and PROGRAM as usr/bin/probe when given, which the caller may change
    # before `package NAME` builds it. Its modes are set whatever the umask,
    # which dpkg-deb refuses for the control folder when it takes away others'
    # reading.
    tree() {
        mkdir -p "$work/$1/DEBIAN" "$work/$1/usr/share/doc/probe"
        printf 'Package: probe\nVersion: 1\nArchitecture: all\nMaintainer: Nobody <nobody@example.invalid>\nDescription: probe\n probe\n' \
            > "$work/$1/DEBIAN/control"
        printf 'text\n' > "$work/$1/usr/share/doc/probe/copyright"
        if [ -n "${2:-}" ]; then
            mkdir -p "$work/$1/usr/bin"
            cp "$2" "$work/$1/usr/bin/probe"
        fi
        chmod -R u=rwX,go=rX "$work/$1"
    }
    package() {
        SOURCE_DATE_EPOCH=${2:-1000000000} "$dpkg_deb" --root-owner-group -Zxz --threads-max=1 \
            --build "$work/$1" "$work/$1.deb" > /dev/null
    }
    local name
    for name in a same content mode; do
        tree "$name"
    done
    printf 'texT\n' > "$work/content/usr/share/doc/probe/copyright"
    chmod 0700 "$work/mode/usr/share/doc"
    for name in a same content mode; do
        package "$name"
    done
    cp -a "$work/a" "$work/time"
    package time 1000000001
    # The same program but for one byte of its read-only data.
    local rodata
    for name in elf rodata; do
        tree "$name" "$program"
    done
    # The section's name, type, address and offset in the file, in hex. awk
    # reads to the end: leaving early would end readelf with SIGPIPE, which
    # pipefail makes this script's failure whenever readelf is still writing.
    rodata=$(LC_ALL=C readelf -S -W "$program" |
        awk '!found { for (i = 1; i < NF; i++) if ($i == ".rodata") { print $(i + 3); found = 1 } }')
    patch "$work/rodata/usr/bin/probe" $((16#$rodata + 1)) 7e
    package elf
    package rodata

    expect "an equal package" 0 "the same" "$work/a.deb" "$work/same.deb"
    expect "a file's content" 1 "usr/share/doc/probe/copyright: content" "$work/a.deb" "$work/content.deb"
    expect "a folder's mode" 1 "usr/share/doc/?: mode \\[0755\\] and \\[0700\\]" "$work/a.deb" "$work/mode.deb"
    expect "the archive's time" 1 "member debian-binary: time" "$work/a.deb" "$work/time.deb"
    expect "a byte of a program's data" 1 "section \\.rodata \\+ 0x1\\b" "$work/elf.deb" "$work/rodata.deb"
}

case $kind in
windows)
    work=$5
    rm -rf "$work" && mkdir -p "$work"
    windows_cases "$3" "$4" "$work"
    ;;
deb)
    work=$5
    rm -rf "$work" && mkdir -p "$work"
    deb_cases "$3" "$4" "$work"
    ;;
*)
    echo "unknown kind: $kind" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
