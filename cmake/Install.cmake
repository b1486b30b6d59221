# What `cmake --install` puts where, by the GNU install directories and the
# freedesktop and Debian conventions, and the Debian package made from it
# (`cpack -G DEB` in the build folder).
#
#   bin/                         quilmo, quilmo-cli, tasim
#   share/quilmo/                default.apd
#   share/applications/          the desktop entry
#   share/metainfo/              the AppStream metadata
#   share/icons/hicolor/NxN/apps the icon, 16 to 256 pixels
#   share/man/man1/              the manual pages, gzip-compressed
#
# An installed program finds share/quilmo relative to its own folder, so the
# tree runs from any prefix.

set(QUILMO_APP_ID "io.github.quilmo.Quilmo" CACHE STRING "The application's id (desktop entry and AppStream)")
set(QUILMO_HOMEPAGE "https://quilmo.example.org" CACHE STRING
    "The project's web page; the AppStream screenshots are expected under its /screenshots/")

install(TARGETS quilmo quilmo-cli tasim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/res/default.apd DESTINATION ${CMAKE_INSTALL_DATADIR}/quilmo)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/quilmo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${QUILMO_APP_ID}.desktop)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quilmo.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${QUILMO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${QUILMO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${QUILMO_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The manual pages get the version filled in and are compressed as Debian
# ships them.
set(QUILMO_MAN_PAGES)
foreach(page quilmo quilmo-cli tasim)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/man/${page}.1 ${CMAKE_BINARY_DIR}/packaging/man/${page}.1 @ONLY)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/packaging/man/${page}.1.gz
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_BINARY_DIR}/packaging/man/${page}.1
            ${CMAKE_BINARY_DIR}/packaging/man/${page}.1.gz
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/man/${page}.1
    VERBATIM)
  list(APPEND QUILMO_MAN_PAGES ${CMAKE_BINARY_DIR}/packaging/man/${page}.1.gz)
endforeach()
add_custom_target(quilmo_man_pages ALL DEPENDS ${QUILMO_MAN_PAGES})
install(FILES ${QUILMO_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quilmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quilmo developers")
set(CPACK_PACKAGE_CONTACT "The Quilmo developers <quilmo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "set up the analog telephone ports of an ISDN terminal adapter")
set(CPACK_PACKAGE_DESCRIPTION
    "Quilmo finds an ISDN terminal adapter on a serial port, reads every setting of its two analog telephone ports, lets you change them and writes them back. With quilmo-cli for the shell and tasim, a simulator of the adapter.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILMO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic, libc6, libstdc++6, libgcc-s1, libx11-6, libxfixes3, libfreetype6, libfontconfig1, libpng16-16, zlib1g")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xvfb")
include(CPack)
