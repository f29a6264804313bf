#!/usr/bin/env bash
# The installer carries exactly the program shipped beside it, byte for byte:
# a player who checks the installed program against the published sum finds
# the same. (A release, whose linker strips the program, is checked the same
# way as it is built: tools/release.sh.)
#
#   ships_one_program_test.sh SEVEN_ZIP SHIPPED SETUP WORK
set -euo pipefail
seven_zip=$1 shipped=$2 setup=$3 work=$4
rm -rf "$work"
"$seven_zip" x -y -tNsis -o"$work" "$setup" tyvolan.exe > /dev/null
cmp "$shipped" "$work/tyvolan.exe" || { echo "the installer does not carry $shipped" >&2; exit 1; }
echo "the installer carries $shipped"
