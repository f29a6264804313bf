# Builds the project afresh in one build folder and runs its tests, timed.
# Sourced after common.sh by the scripts in tools/.
# shellcheck shell=bash

# What a libFuzzer build is configured with (see cmake/Fuzzing.cmake); only the
# engine, the board and the fuzz targets are built in it.
FUZZ_CMAKE_ARGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTYVOLAN_FUZZ=ON
    -DTYVOLAN_BUILD_TESTS=OFF -DTYVOLAN_BUILD_BENCH=OFF)

# The Windows program, cross-built on this machine; its tests run under Wine.
# Optimised for size: what the window does is bound by the system, not by our
# code, and the program stays one small file.
WINDOWS_CMAKE_ARGS=(-DCMAKE_BUILD_TYPE=MinSizeRel
    --toolchain "$TYVOLAN_ROOT/cmake/toolchains/mingw-w64-x86_64.cmake")

# The page in the browser, built with Emscripten for size: it is fetched over
# the network by every player.
WEB_CMAKE_ARGS=(-DCMAKE_BUILD_TYPE=MinSizeRel
    --toolchain "$TYVOLAN_ROOT/cmake/toolchains/emscripten.cmake")

# run_suite NAME [--target TARGET] [CMAKE_ARGUMENT...]: configures build/NAME
# from scratch with the compilers in CC and CXX, builds everything or only
# TARGET, runs ctest, and says how long it took. Stops the calling script on the
# first failure.
run_suite() {
    local name=$1
    shift
    local target=()
    if [ "${1:-}" = --target ]; then
        target=(--target "$2")
        shift 2
    fi
    local build="$TYVOLAN_ROOT/build/$name"
    local started=$SECONDS
    echo "=== build/$name: ${CXX:-default compiler} $*"
    rm -rf "$build"
    cmake -S "$TYVOLAN_ROOT" -B "$build" "$@"
    cmake --build "$build" --parallel "$JOBS" "${target[@]}"
    local built=$SECONDS
    # A build that stops registering its tests must not pass for having none.
    ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$JOBS"
    SUITE_TIMES+=("build/$name: built in $((built - started)) s, tested in $((SECONDS - built)) s")
    echo "=== ${SUITE_TIMES[-1]}"
}
SUITE_TIMES=()
