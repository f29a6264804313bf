# Sourced with a STATE-DIR made by tools/wine/start: the Wine prefix and the
# display in it, and Wine quiet and without the .NET and browser installers.
# shellcheck shell=bash
export WINEPREFIX="$(cd "$1" && pwd)/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
DISPLAY=$(cat "$1/display")
export DISPLAY
