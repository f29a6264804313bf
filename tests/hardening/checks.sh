# What both hardening checks share: the option that says whether fortified
# calls are required, and the counting and printing of the checks.
# Sourced by hardening_check.sh (ELF) and pe_hardening_check.sh (PE).
# shellcheck shell=bash

# read_fortify_option OPTION: sets fortify_required to 1 or 0; calls usage on
# anything else.
read_fortify_option() {
    case "$1" in
    --fortify=required) fortify_required=1 ;;
    --fortify=reported) fortify_required=0 ;;
    *) usage ;;
    esac
}

checks=0
failures=0
check() { # DESCRIPTION, then a command that succeeds when the check passes
    local description=$1
    shift
    checks=$((checks + 1))
    if "$@"; then
        echo "ok    $description"
    else
        echo "FAIL  $description"
        failures=$((failures + 1))
    fi
}

# Says how many checks failed and fails if any did.
finish_checks() {
    echo "$failures of $checks checks failed"
    [ "$failures" -eq 0 ]
}
