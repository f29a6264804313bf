# Shared by the scripts in tools/: where the project is, and installing what is missing.
# shellcheck shell=bash

TYVOLAN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

# Compiler, build system and the libraries every build needs.
BUILD_PACKAGES=(cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev)

# What the windows need at run time to look and read as designed: Qt's own texts
# in Ukrainian, and the look-alikes of the designed fonts (Comic Neue for
# "Comic Sans MS", Liberation Sans Narrow for "MS Sans Serif", Open Sans for
# "Trebuchet MS").
UI_PACKAGES=(qt6-translations-l10n fonts-comic-neue fonts-liberation fonts-open-sans
    fonts-dejavu-core)

# A virtual screen, and the tools that find, drive and photograph a window on it.
SCREEN_PACKAGES=(xvfb xauth x11-utils xdotool imagemagick)

# Configures and builds the program without tests or benchmarks in build/run;
# prints the path of the executable.
build_program() {
    local build="$TYVOLAN_ROOT/build/run"
    cmake -S "$TYVOLAN_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DTYVOLAN_BUILD_TESTS=OFF -DTYVOLAN_BUILD_BENCH=OFF >&2
    cmake --build "$build" --parallel "$JOBS" >&2
    echo "$build/tyvolan"
}

# What the tests of the resources run: the Windows resource compiler, the
# desktop-entry and AppStream validators, Qt's SVG reader for the scalable
# icon, and for CPack's Debian package dpkg-deb, dpkg-shlibdeps, file and
# Debian's own checker, lintian.
TEST_PACKAGES=(binutils-mingw-w64-x86-64 desktop-file-utils appstream qt6-svg-dev dpkg-dev file
    lintian)

# What makes the Debian package (tools/package, cpack): dpkg-shlibdeps finds
# its dependencies among the files `file` says are programs, dpkg-deb makes it
# anew and dpkg-parsechangelog dates it where git cannot.
PACKAGE_BUILD_PACKAGES=(dpkg-dev file)

# What compares two builds of the release artifacts (tools/reproducible,
# tools/compare-artifacts): Python, and 7-Zip, which unpacks an NSIS installer.
REPRODUCIBLE_PACKAGES=(python3 7zip)

# The Windows program, cross-built with MinGW-w64 (the posix thread model, which
# GoogleTest needs) with zlib for its pictures; its installer is made with NSIS,
# and unpacked with 7-Zip to check that it carries the very program beside it.
WINDOWS_BUILD_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix libz-mingw-w64-dev nsis 7zip)
# ...and its tests and benchmarks: GoogleTest's sources to build for it, Wine
# on a virtual screen, with Wine's own fonts (a recommendation of wine's, which
# these scripts do not install), and the comparison of two builds.
WINDOWS_PACKAGES=("${WINDOWS_BUILD_PACKAGES[@]}" googletest wine wine64 fonts-wine xvfb xauth
    "${REPRODUCIBLE_PACKAGES[@]}")

# The page in the browser: Debian's Emscripten (which brings the Node.js it
# runs on) and the field font's look-alike that the page carries.
WEB_BUILD_PACKAGES=(cmake make emscripten fonts-comic-neue)
# ...and its tests, audits and benchmark: GoogleTest's sources to build for
# WebAssembly (the core's tests run under Node.js); headless Chromium driven
# through Selenium with Debian's Python; WebKit's MiniBrowser driven by
# WebKitWebDriver on a virtual screen; Firefox ESR, driven over its WebDriver
# BiDi by npm's puppeteer-core (see ensure_npm and tools/web-tools).
WEB_PACKAGES=("${WEB_BUILD_PACKAGES[@]}" googletest nodejs chromium chromium-driver
    python3-selenium webkit2gtk-driver xvfb firefox-esr)

# Clang with its sanitizer and libFuzzer run-times, and readelf: the sanitizer,
# fuzz and hardening checks of tools/test and tools/fuzz.
CHECK_PACKAGES=(clang libclang-rt-14-dev binutils)

# What the accessibility test (tests/accessibility) runs the program with: a
# virtual screen, a small window manager, a session bus (dbus-x11, not dbus,
# which pulls in systemd), the accessibility bus and its registry, and the
# system Python's binding of the client library a screen reader uses.
ACCESSIBILITY_PACKAGES=(xvfb x11-utils matchbox-window-manager dbus-x11 at-spi2-core
    gir1.2-atspi-2.0 python3-gi)

# npm, for the web's pinned tools (tools/web-tools/install): Debian's package
# where the Node.js installed has none of its own (a Node.js from elsewhere
# brings npm with it, and conflicts with Debian's).
ensure_npm() {
    if ! command -v npm > /dev/null; then
        ensure_packages npm
    fi
}

# Installs, with apt-get (through sudo when not root), the Debian packages
# among the arguments that are not installed yet.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep "ok installed" > /dev/null; then
            missing+=("$package")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}
