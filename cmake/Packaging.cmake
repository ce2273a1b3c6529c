# Installs the desktop integration beside the program and describes the
# Debian package that CPack builds from the installed tree:
#
#   cpack --config <build>/CPackConfig.cmake -B <output dir>
#
# Included last from the top level, once every install rule is known.
if(NOT OSTREL_BUILD_GUI)
  return()
endif()

add_subdirectory(${PROJECT_SOURCE_DIR}/desktop ${PROJECT_BINARY_DIR}/desktop)

# Qt's project setup gives programs an $ORIGIN search path for bundled
# libraries; the game bundles none, and a Debian binary must carry no RPATH.
if(TARGET ostrel2)
  set_property(TARGET ostrel2 PROPERTY INSTALL_RPATH "")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrel2)
set(CPACK_PACKAGE_VENDOR "The Ostrel developers")
set(CPACK_PACKAGE_CONTACT "The Ostrel developers <developers@ostrel.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory game with six coloured orbs")
set(CPACK_PACKAGE_DESCRIPTION [[
Ostrel 2 lights a random sequence of six coloured orbs, one at a time;
the player repeats it by clicking the orbs in the same order. Every
answered round is one orb longer, and the first wrong click ends the
game. Three difficulties set the speed of the show and the length of
the first round.

The game speaks Russian.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${OSTREL_HOMEPAGE_URL}")
# dpkg-shlibdeps finds the libraries the binary links; what Qt loads at run
# time (the platform plugins) and the fonts the skin draws with it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, qt6-qpa-plugins")

include(CPack)
