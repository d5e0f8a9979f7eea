# Installation beside the two programs (desktop entry, icons, man page) and
# the Debian package that `make package` builds with CPack.
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/data/quelvan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/quelvan.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/quelvan.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

# Man pages go in compressed, as man-db and Debian expect; -n keeps the
# archive free of a time stamp so that the package is the same on every build.
set(PAGE_MAN ${PROJECT_SOURCE_DIR}/docs/quelvan-render.1)
set(PAGE_MAN_GZ ${PROJECT_BINARY_DIR}/quelvan-render.1.gz)
add_custom_command(OUTPUT ${PAGE_MAN_GZ}
  COMMAND gzip -9 -n -c ${PAGE_MAN} > ${PAGE_MAN_GZ}
  DEPENDS ${PAGE_MAN}
  VERBATIM)
add_custom_target(page-man ALL DEPENDS ${PAGE_MAN_GZ})
install(FILES ${PAGE_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelvan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quelvan 3D")
set(CPACK_PACKAGE_CONTACT "Quelvan 3D <quelvan@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fractal landscape generator and viewer")
set(CPACK_PACKAGE_DESCRIPTION "Quelvan 3D grows a fractal landscape from three numbers and draws it \
in perspective or as a map. quelvan-render builds the same landscapes without a window and writes \
their heights (text, PGM, PNG, r16, OBJ, STL) or pictures.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (dpkg-dev) names the libraries the two programs link (Qt 6,
# libpng, the C++ run-time) with the versions this machine built against;
# without it, the Debian 12 names by hand.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libqt6core6, libqt6gui6, libqt6widgets6, libpng16-16")
endif()
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/paquet)
include(CPack)
