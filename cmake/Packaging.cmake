# A Debian package of what `cmake --install` installs: `cpack -G DEB` in the
# build folder. Its dependencies come from dpkg-shlibdeps, so they follow the
# libraries the program was linked with.
include_guard(GLOBAL)
include("${PROJECT_SOURCE_DIR}/cmake/MakerTexts.cmake")

# The values reach cpack exactly as set, quotes and backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)

set(CPACK_PACKAGE_NAME "tyvolan")
set(CPACK_PACKAGE_VENDOR "${TYVOLAN_MAKER_COMPANY}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of at most 80 characters, as Debian's checker wants them.
set(CPACK_PACKAGE_DESCRIPTION "\
One click fills a grid with ten random combinations of six different numbers
from 1 to 54, each in ascending order. Type in the combination that was
actually drawn, and every row shows how many of its numbers were hit.
The interface is in Ukrainian.")
set(CPACK_PACKAGE_CONTACT "${TYVOLAN_PACKAGE_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TYVOLAN_MAKER_COMPANY} <${TYVOLAN_PACKAGE_CONTACT}>")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but what makes the windows look and read as designed: the
# look-alikes of the designed fonts and Qt's own texts in Ukrainian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue, fonts-liberation, fonts-open-sans, qt6-translations-l10n")

# The same bytes from the same sources: the files' time set before CPack packs
# them, the package made anew with dpkg-deb after, and SHA256SUMS beside it.
configure_file("${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/ReproducibleDeb.cmake")

include(CPack)
