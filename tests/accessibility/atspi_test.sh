#!/usr/bin/env bash
# Runs atspi_test.py against the program on a virtual screen of its own, with a
# session bus, an accessibility bus and a small window manager, which gives the
# windows the focus as a desktop does (without one no window becomes active and
# no focus event is sent).
#
#   atspi_test.sh PROGRAM
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="$1"

# Polls until the command succeeds, for up to 10 s.
poll() {
    for _ in $(seq 1 500); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.02
    done
    return 1
}

if [ -z "${TYVOLAN_ATSPI_INSIDE:-}" ]; then
    # The accessibility bus puts its socket in XDG_RUNTIME_DIR: a private one.
    # Settings in memory, so that this machine's own cannot switch anything on
    # or off behind the test's back.
    runtime="$(mktemp -d)"
    export XDG_RUNTIME_DIR="$runtime" GSETTINGS_BACKEND=memory TYVOLAN_ATSPI_INSIDE=1
    # The server picks a free display itself, with no race for the number, and
    # writes it once it answers.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$runtime/display" \
        2>"$runtime/xvfb.log" &
    server=$!
    trap 'kill "$server" 2>/dev/null || true; wait "$server" || true; rm -rf "$runtime"' EXIT
    poll test -s "$runtime/display" || {
        echo "The virtual screen did not start:" >&2
        cat "$runtime/xvfb.log" >&2
        exit 1
    }
    DISPLAY=":$(cat "$runtime/display")" dbus-run-session -- "${BASH_SOURCE[0]}" "$program"
    exit
fi

# Inside dbus-run-session, on the virtual screen.
matchbox-window-manager -use_titlebar no &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
manages() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
}
poll manages || {
    echo "The window manager did not start on $DISPLAY." >&2
    exit 1
}
# The system's Python: one found first on the PATH may lack the gi module.
/usr/bin/python3 "$here/atspi_test.py" "$program"
