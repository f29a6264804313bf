# The same bytes from the same sources, whatever the folder, time, user or
# machine of the build: the compilers write the source and build folders as
# `.` and `build` (in __FILE__ and debug information), and the Windows linker
# leaves the PE header's time stamp at zero. The Debian package's times come
# from cmake/SourceDateEpoch.cmake, the installer stores none (see
# resources/windows/tyvolan.nsi.in). Set at directory level, before the first
# target, so that it covers every target of the tree.
include_guard(GLOBAL)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT MSVC)
    # The build folder second: both compilers try the later (GCC) or the
    # longer (Clang) prefix first, and the build folder may lie inside the
    # source folder.
    add_compile_options(
        "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
        "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")
endif()

if(MINGW)
    add_link_options(-Wl,--no-insert-timestamp)
endif()
