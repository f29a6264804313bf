# cmake -DBUILD=<build folder> -DSITE=<its site folder> -DFILES=<the site's
# files, |-separated> -DWORKER_SCRIPT=... -DTEMPLATE=... -DKEEP=<|-separated>
#   -P stray_files.cmake
# Files left in the site's build folder (by an earlier build, by hand) reach
# neither the installed site nor the service worker's version: the site is
# installed with strays planted, and must hold exactly its own files; the
# worker written again with them must come out the same.
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" KEEP "${KEEP}")
set(strays "${SITE}/stray.txt" "${SITE}/pictures/stray.png")
foreach(stray IN LISTS strays)
    file(WRITE "${stray}" "left over")
endforeach()
set(scratch "${BUILD}/stray-files-test")
file(REMOVE_RECURSE "${scratch}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${scratch}/site"
    OUTPUT_QUIET RESULT_VARIABLE installed)
execute_process(COMMAND "${CMAKE_COMMAND}" "-DSITE_DIR=${SITE}" "-DTEMPLATE=${TEMPLATE}"
    "-DOUTPUT=${scratch}/sw.js" "-DKEEP=${KEEP}" "-DFILES=${FILES}" -DPAGE_FILE=index.html
    -P "${WORKER_SCRIPT}" RESULT_VARIABLE written)
file(REMOVE ${strays})
if(NOT installed EQUAL 0 OR NOT written EQUAL 0)
    message(FATAL_ERROR "installing the site (${installed}) or writing its worker (${written}) failed")
endif()
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${scratch}/site" "${scratch}/site/*")
list(SORT found)
set(expected ${FILES} sw.js)
list(SORT expected)
if(NOT found STREQUAL expected)
    message(FATAL_ERROR "the installed site holds\n  ${found}\nnot\n  ${expected}")
endif()
file(SHA256 "${SITE}/sw.js" built)
file(SHA256 "${scratch}/sw.js" again)
if(NOT built STREQUAL again)
    message(FATAL_ERROR "the service worker's version changed with stray files in the folder")
endif()
file(REMOVE_RECURSE "${scratch}")
