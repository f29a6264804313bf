# Shared by the scripts in tools/: where the project is, and installing what is missing.
# shellcheck shell=bash

TYVOLAN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

# Compiler, build system and the libraries every build needs.
BUILD_PACKAGES=(cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev)

# Clang with its sanitizer and libFuzzer run-times, and readelf: the sanitizer,
# fuzz and hardening checks of tools/test and tools/fuzz.
CHECK_PACKAGES=(clang libclang-rt-14-dev binutils)

# Installs, with apt-get (through sudo when not root), the Debian packages
# among the arguments that are not installed yet.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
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
