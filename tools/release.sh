# How the release artifacts are built, from any copy of the sources into any
# build folder; tools/windows, tools/package and tools/reproducible build them
# so. Sourced after common.sh.
# shellcheck shell=bash

# write_sums FOLDER FILE...: SHA256SUMS in FOLDER for the FILEs in it, which
# `sha256sum -c SHA256SUMS` checks there.
write_sums() {
    local folder=$1
    shift
    (cd "$folder" && sha256sum -- "$@" > SHA256SUMS)
}

# build_windows_release SOURCE BUILD [CMAKE_ARGUMENT...]: the Windows program,
# optimised for size and stripped, its installer and their SHA256SUMS, in BUILD:
# tyvolan.exe, tyvolan-<version>-setup.exe.
build_windows_release() {
    local source=$1 build=$2
    shift 2
    cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel \
        --toolchain "$source/cmake/toolchains/mingw-w64-x86_64.cmake" \
        -DTYVOLAN_BUILD_TESTS=OFF -DTYVOLAN_BUILD_BENCH=OFF -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-s "$@"
    cmake --build "$build" --parallel "$JOBS" --target installer
    local version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    local file
    for file in tyvolan.exe "tyvolan-$version-setup.exe"; do
        [ -f "$build/$file" ] || { echo "$build/$file was not made" >&2; return 1; }
    done
    # The installer must carry the very program published beside it.
    rm -rf "$build/unpacked"
    7zz x -y -tNsis -o"$build/unpacked" "$build/tyvolan-$version-setup.exe" tyvolan.exe > /dev/null
    cmp "$build/tyvolan.exe" "$build/unpacked/tyvolan.exe" ||
        { echo "the installer does not carry $build/tyvolan.exe" >&2; return 1; }
    write_sums "$build" tyvolan.exe "tyvolan-$version-setup.exe"
}

# build_debian_package SOURCE BUILD [CMAKE_ARGUMENT...]: the Linux program in
# Release and its Debian package, tyvolan_<version>_<arch>.deb, with
# SHA256SUMS beside it (written by cpack: see cmake/ReproducibleDeb.cmake), in
# BUILD. A command put in front with PACKAGE_LAUNCHER (e.g. taskset) runs cpack.
build_debian_package() {
    local source=$1 build=$2
    shift 2
    cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DTYVOLAN_BUILD_TESTS=OFF -DTYVOLAN_BUILD_BENCH=OFF "$@"
    cmake --build "$build" --parallel "$JOBS"
    rm -f "$build"/*.deb "$build/SHA256SUMS"
    (cd "$build" && ${PACKAGE_LAUNCHER:-} cpack -G DEB)
    [ -f "$build/SHA256SUMS" ] || { echo "$build/SHA256SUMS was not made" >&2; return 1; }
}

# build_web_site SOURCE BUILD [CMAKE_ARGUMENT...]: the page in the browser as
# tools/web builds it, installed into BUILD/site, with SHA256SUMS in BUILD for
# every file of the site.
build_web_site() {
    local source=$1 build=$2
    shift 2
    cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel \
        --toolchain "$source/cmake/toolchains/emscripten.cmake" \
        -DTYVOLAN_BUILD_TESTS=OFF -DTYVOLAN_BUILD_BENCH=OFF "$@"
    cmake --build "$build" --parallel "$JOBS"
    rm -rf "$build/site"
    cmake --install "$build" --prefix "$build/site"
    local files=()
    mapfile -d '' -t files < <(cd "$build" && find site -type f -print0 | LC_ALL=C sort -z)
    [ "${#files[@]}" -gt 0 ] || { echo "$build/site is empty" >&2; return 1; }
    write_sums "$build" "${files[@]}"
}
