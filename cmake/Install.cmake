# What `cmake --install` puts where, by the GNU install directories and the
# freedesktop and Debian conventions, and the Debian package made from it
# (`cpack -G DEB` in the build folder).
#
#   bin/                         quilmo, quilmo-cli, quilmo-tasim
#   share/quilmo/                default.apd
#   share/applications/          the desktop entry
#   share/metainfo/              the AppStream metadata
#   share/icons/hicolor/NxN/apps the icon, 16 to 256 pixels
#   share/man/man1/              the manual pages, gzip-compressed
#   share/doc/quilmo/            copyright (DEP-5) and changelog.gz
#
# An installed program finds share/quilmo relative to its own folder, so the
# tree runs from any prefix.
#
# A packager sets QUILMO_MAINTAINER (the package's Maintainer, "Name
# <address>"; cpack refuses to make a package without it) and QUILMO_HOMEPAGE
# (the web page, with the AppStream screenshots under its /screenshots/;
# without it the package and the metadata name no web page).

set(QUILMO_APP_ID "io.github.quilmo.Quilmo" CACHE STRING "The application's id (desktop entry and AppStream)")
set(QUILMO_HOMEPAGE "" CACHE STRING
    "The project's web page; the AppStream screenshots are expected under its /screenshots/")
set(QUILMO_MAINTAINER "" CACHE STRING "The package's maintainer, as 'Name <address>'")

install(TARGETS quilmo quilmo-cli quilmo-tasim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/res/default.apd DESTINATION ${CMAKE_INSTALL_DATADIR}/quilmo)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/quilmo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${QUILMO_APP_ID}.desktop)

# The web page and the screenshots found there only when a page is given.
# The screenshot's size is that of main.png as `quilmo --screenshots` writes
# it: the 630 x 440 client area in its frame.
set(QUILMO_SCREENSHOT_WIDTH 652)
set(QUILMO_SCREENSHOT_HEIGHT 481)
set(QUILMO_METAINFO_WEB "")
if(QUILMO_HOMEPAGE)
  string(CONCAT QUILMO_METAINFO_WEB
    "  <url type=\"homepage\">${QUILMO_HOMEPAGE}</url>\n"
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The main screen with its menu spots and the lamps of both ports</caption>\n"
    "      <caption xml:lang=\"ja\">メイン画面</caption>\n"
    "      <image type=\"source\" width=\"${QUILMO_SCREENSHOT_WIDTH}\" height=\"${QUILMO_SCREENSHOT_HEIGHT}\">${QUILMO_HOMEPAGE}/screenshots/main.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
configure_file(${CMAKE_SOURCE_DIR}/packaging/quilmo.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${QUILMO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${QUILMO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${QUILMO_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Compressed as Debian ships them: gzip -9n, no name or time inside.
function(quilmo_gzip source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()

# The manual pages get the version filled in.
set(QUILMO_COMPRESSED)
foreach(page quilmo quilmo-cli quilmo-tasim)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/man/${page}.1 ${CMAKE_BINARY_DIR}/packaging/man/${page}.1 @ONLY)
  quilmo_gzip(${CMAKE_BINARY_DIR}/packaging/man/${page}.1 ${CMAKE_BINARY_DIR}/packaging/man/${page}.1.gz)
  list(APPEND QUILMO_COMPRESSED ${CMAKE_BINARY_DIR}/packaging/man/${page}.1.gz)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
quilmo_gzip(${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
list(APPEND QUILMO_COMPRESSED ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_target(quilmo_man_pages ALL DEPENDS ${QUILMO_COMPRESSED})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quilmo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quilmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quilmo developers")
set(CPACK_PACKAGE_CONTACT "${QUILMO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "set up the analog telephone ports of an ISDN terminal adapter")
# Lines under 80 columns: dpkg shows them as they are. CPack puts the
# summary above them.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Quilmo finds an ISDN terminal adapter on a serial port (a USB serial\n"
  "cable included, with nothing to configure), reads every setting of its\n"
  "two analog telephone ports, lets you change them and writes them back.\n"
  "It saves and loads settings and speed-dial files. Its windows are in\n"
  "Japanese only.\n"
  ".\n"
  "The package also holds quilmo-cli, the same for the shell, and\n"
  "quilmo-tasim, a simulator of the adapter on a pseudo-terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(QUILMO_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILMO_HOMEPAGE})
endif()
# The libraries from what the programs link (dpkg-shlibdeps, from dpkg-dev),
# and the font the program asks fontconfig for by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xvfb")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/PackageChecks.cmake)
include(CPack)
