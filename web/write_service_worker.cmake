# Writes the service worker of the site in SITE_DIR from TEMPLATE into OUTPUT:
# the files it keeps (KEEP, relative to SITE_DIR, each also a check that the
# site has it) and a version that changes with the content of any file of the
# site (FILES, the worker's own name left out), so that a changed site
# replaces what browsers kept. Files not named, left by an earlier build, count
# for nothing.
# Run with -P and -D SITE_DIR, TEMPLATE, OUTPUT, KEEP, FILES, PAGE_FILE.
cmake_minimum_required(VERSION 3.22)

get_filename_component(worker "${OUTPUT}" NAME)
set(site_files ${FILES})
list(REMOVE_ITEM site_files "${worker}")
list(SORT site_files)
set(digests "")
foreach(name IN LISTS site_files)
    file(SHA256 "${SITE_DIR}/${name}" digest)
    string(APPEND digests "${name} ${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 TYVOLAN_SITE_VERSION)

# The folder's address, which serves the page, then every file named.
set(TYVOLAN_SITE_FILES "    './',")
foreach(name IN LISTS KEEP)
    if(NOT EXISTS "${SITE_DIR}/${name}")
        message(FATAL_ERROR "the service worker would keep ${name}, which the site does not have")
    endif()
    string(APPEND TYVOLAN_SITE_FILES "\n    '${name}',")
endforeach()
set(TYVOLAN_ALL_FILES "")
foreach(name IN LISTS site_files)
    string(APPEND TYVOLAN_ALL_FILES "    '${name}',\n")
endforeach()
string(REGEX REPLACE "\n$" "" TYVOLAN_ALL_FILES "${TYVOLAN_ALL_FILES}")
set(TYVOLAN_PAGE_FILE "${PAGE_FILE}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
