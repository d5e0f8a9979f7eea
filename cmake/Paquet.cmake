# SPDX-License-Identifier: MIT
# Installation beside the two programs (desktop entry, AppStream metadata,
# icons, man pages, licence and changelog) and the Debian package that
# `make package` builds with CPack.
include(GNUInstallDirs)

# The package's maintainer, in this one place. The project has no mail
# address of its own yet: the placeholder stays on localhost rather than an
# invented address, and lintian's tag for it is overridden with that reason.
set(QUELVAN_MAINTAINER "Quelvan 3D <quelvan@localhost>" CACHE STRING
  "Maintainer of the Debian package, as Name <address>")
# Where the pictures of docs/ are published on the web; AppStream lists them
# as screenshots only at such an address, and the project has none yet.
set(QUELVAN_CAPTURES_URL "" CACHE STRING
  "Web address of the docs/ folder, for the AppStream screenshots (none when empty)")

install(FILES ${PROJECT_SOURCE_DIR}/data/quelvan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/quelvan.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/quelvan.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

# Files made from the sources at build time, all under one target.
set(DOCUMENTS "")
# Compressed as Debian wants its documentation: at the highest level, and
# with -n so that no file name or time stamp goes into the archive.
function(quelvan_gzip source sortie)
  add_custom_command(OUTPUT ${sortie}
    COMMAND gzip -9 -n -c ${source} > ${sortie}
    DEPENDS ${source}
    VERBATIM)
  set(DOCUMENTS ${DOCUMENTS} ${sortie} PARENT_SCOPE)
endfunction()
foreach(page quelvan.1 quelvan-render.1)
  quelvan_gzip(${PROJECT_SOURCE_DIR}/docs/${page} ${PROJECT_BINARY_DIR}/${page}.gz)
  install(FILES ${PROJECT_BINARY_DIR}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
quelvan_gzip(${PROJECT_SOURCE_DIR}/NEWS.md ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(COPYRIGHT ${PROJECT_BINARY_DIR}/copyright)
add_custom_command(OUTPUT ${COPYRIGHT}
  COMMAND ${CMAKE_COMMAND} -DLICENCE=${PROJECT_SOURCE_DIR}/LICENSE -DSORTIE=${COPYRIGHT}
          -P ${PROJECT_SOURCE_DIR}/cmake/CopyrightDebian.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/cmake/CopyrightDebian.cmake
  VERBATIM)
list(APPEND DOCUMENTS ${COPYRIGHT})
install(FILES ${COPYRIGHT} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(METAINFO ${PROJECT_BINARY_DIR}/quelvan.metainfo.xml)
add_custom_command(OUTPUT ${METAINFO}
  COMMAND ${CMAKE_COMMAND} -DMODELE=${PROJECT_SOURCE_DIR}/data/quelvan.metainfo.xml.in
          -DNEWS=${PROJECT_SOURCE_DIR}/NEWS.md -DVERSION=${PROJECT_VERSION}
          -DCAPTURES=${QUELVAN_CAPTURES_URL} -DSORTIE=${METAINFO}
          -P ${PROJECT_SOURCE_DIR}/cmake/Metainfo.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/data/quelvan.metainfo.xml.in ${PROJECT_SOURCE_DIR}/NEWS.md
          ${PROJECT_SOURCE_DIR}/cmake/Metainfo.cmake
  VERBATIM)
list(APPEND DOCUMENTS ${METAINFO})
install(FILES ${METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The tags lintian is told to expect, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/data/quelvan.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quelvan)

add_custom_target(documents ALL DEPENDS ${DOCUMENTS})
# What the package holds, to build it alone (tests/paquet/reproduire.sh).
add_custom_target(contenu-paquet DEPENDS documents)
foreach(programme quelvan quelvan-render)
  if(TARGET ${programme})
    add_dependencies(contenu-paquet ${programme})
  endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelvan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quelvan 3D")
set(CPACK_PACKAGE_CONTACT "${QUELVAN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fractal landscape generator and viewer")
# One line of the control file per line here, each under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Quelvan 3D grows a fractal landscape from three numbers (landscape number,
iteration count, altitude) and draws it in perspective or as a map. The same
three numbers give the same landscape, bit for bit, on every machine; saved
pictures open again with their landscape and view.
.
quelvan-render builds the same landscapes without a window and writes their
heights (text, PGM, PNG, r16, OBJ, STL) or pictures.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (dpkg-dev) names the libraries the two programs link (Qt 6,
# zlib, the C++ run-time) with the versions this machine built against;
# without it, the Debian 12 names by hand.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libqt6core6, libqt6gui6, libqt6widgets6, zlib1g")
endif()
# Qt's own dialogs speak the user's language with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# Every time stamp in the package is the last commit's date.
set(CPACK_QUELVAN_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PaquetDate.cmake)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/paquet)
include(CPack)
