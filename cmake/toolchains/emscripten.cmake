# Building for the browser with Debian's Emscripten:
#   cmake -S . -B build/web-build --toolchain cmake/toolchains/emscripten.cmake
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# em++ runs Node.js scripts when it links, which need Debian's Node.js modules
# (acorn); Node.js does not look for them there by itself.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
