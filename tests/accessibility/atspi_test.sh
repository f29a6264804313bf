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
    local deadline=$((SECONDS + 10))
    until "$@" >/dev/null 2>&1; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            return 1
        fi
        sleep 0.02
    done
}

# Inside dbus-run-session, on the virtual screen.
if [ -n "${TYVOLAN_ATSPI_INSIDE:-}" ]; then
    matchbox-window-manager -use_titlebar no &
    manager=$!
    trap 'kill "$manager" 2>/dev/null || true' EXIT
    if ! poll sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
        echo "The window manager did not start on $DISPLAY." >&2
        exit 75 # another screen, then
    fi
    # The system's Python: one found first on the PATH may lack the gi module.
    /usr/bin/python3 "$here/atspi_test.py" "$program"
    exit
fi

for command in Xvfb xdpyinfo xprop matchbox-window-manager dbus-run-session; do
    if ! command -v "$command" >/dev/null; then
        echo "atspi_test.sh needs $command: tools/test installs it (ACCESSIBILITY_PACKAGES)." >&2
        exit 1
    fi
done

# The accessibility bus puts its socket in XDG_RUNTIME_DIR: a private one.
# Settings in memory, so that this machine's own cannot switch anything on or
# off behind the test's back.
runtime="$(mktemp -d)"
export XDG_RUNTIME_DIR="$runtime" GSETTINGS_BACKEND=memory TYVOLAN_ATSPI_INSIDE=1
server=""
stop_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        server=""
    fi
}
trap 'stop_server; rm -rf "$runtime"' EXIT

# Whether the server just started answers on the display within 10 s; it ends
# at once if another server took the number first.
answers() {
    local deadline=$((SECONDS + 10))
    while kill -0 "$server" 2>/dev/null; do
        if DISPLAY=":$1" xdpyinfo >/dev/null 2>&1; then
            return 0
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            return 1
        fi
        sleep 0.02
    done
    return 1
}

# Whether some server already has the display: by its lock file, or by its
# sockets, for a server whose lock file is gone still answers on them (on the
# abstract one first), and a client of ours would end up on that server.
taken() {
    [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ] ||
        grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}

# A display of its own, away from the numbers that other programs reach for
# first. Should the window manager not start, another display.
started=0
for display in $(shuf -i 200-899 -n 50); do
    if taken "$display"; then
        continue
    fi
    # -noreset: by default the server resets when its last client goes, and for
    # that moment refuses new ones: the window manager, right after the check
    # that the server answers.
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset 2>"$runtime/xvfb.log" &
    server=$!
    if answers "$display"; then
        status=0
        DISPLAY=":$display" dbus-run-session -- "${BASH_SOURCE[0]}" "$program" || status=$?
        if [ "$status" -ne 75 ]; then
            exit "$status"
        fi
    fi
    stop_server
    started=$((started + 1))
    if [ "$started" -ge 3 ]; then
        break
    fi
done
echo "No virtual screen with a window manager could be started:" >&2
cat "$runtime/xvfb.log" >&2
exit 1
