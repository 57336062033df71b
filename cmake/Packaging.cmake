# make package: Debian packages made by CPack from the install rules.
#   wannianli         the window and nongli, with their manual pages, the
#                     desktop entry, icon and AppStream metainfo (component
#                     `programs`)
#   libwannianli-dev  the static library, its headers, CMake package and
#                     pkg-config file (component `development`)
# Run-time dependencies come from dpkg-shlibdeps.  The packages are
# reproducible: built with SOURCE_DATE_EPOCH set (see the Makefile), two
# builds of the same sources give the same files byte for byte
# (scripts/check_reproducible.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wannianli)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The wannianli developers <wannianli@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Install into the staging folder through DESTDIR, so that the install-time
# prefix is /usr (wannianli.pc is written with it).
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME wannianli)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION utils)
# Qt's own translations, so that the window's dialogs and standard menus are
# Chinese too; the CJK fonts the window draws with, and the one its PDF
# files embed.  Qt's print support comes in through dpkg-shlibdeps.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk, fonts-droid-fallback")
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "Chinese lunisolar perpetual calendar
A perpetual calendar for the Chinese lunisolar calendar over the Gregorian
years 1600 to 9999, as a desktop window (wannianli) and in the terminal
(nongli). It shows a Gregorian month with its lunar days, the lunar months,
the 24 solar terms and the Spring Festival; describes a day with its lunar
date and the stems and branches of its year, month, day and double-hours;
finds the dates that carry six given stem and branch characters; and
converts between Gregorian and lunar dates.
.
The solar terms are computed from a solar ephemeris and the new moons from a
closed-form series; nothing is read from tables.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libwannianli-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# A program linking the static library links ERFA too.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS liberfa-dev)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "Chinese lunisolar calendar - C++20 library
The calendar of wannianli as a static C++20 library: lunar dates of Gregorian
days and back, the four pillars of a day or moment, the 24 solar terms of a
year with their instants, the days of a year, the search for days by their
stems and branches, and the Chinese names of all of these, for the Gregorian
years 1600 to 9999.
.
This package holds the header <wannianli/calendar.h>, the library, a CMake
package (find_package(Wannianli), target Wannianli::calendar) and a
pkg-config file (wannianli).")

include(CPack)
