# make package: Debian packages made by CPack from the install rules, split
# by use, so that each pulls in only what it needs.
#   nongli             the terminal program, its manual page, the JSON Schema
#                      of its output and its shell completions; no Qt
#                      (component `nongli`)
#   wannianli          the window, with its manual page, the desktop entry,
#                      icon and AppStream metainfo; depends on nongli
#                      (component `programs`)
#   libwannianli-dev   the static library, its headers, CMake package and
#                      pkg-config file (component `development`)
#   python3-wannianli  the Python package wannianli (component `python`)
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
set(CPACK_COMPONENTS_ALL nongli development)
if(TARGET wannianli)
  list(APPEND CPACK_COMPONENTS_ALL programs)
endif()
if(TARGET wannianli_python)
  list(APPEND CPACK_COMPONENTS_ALL python)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_NONGLI_PACKAGE_NAME nongli)
set(CPACK_DEBIAN_NONGLI_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_NONGLI_DESCRIPTION "Chinese lunisolar calendar in the terminal
nongli shows the Chinese lunisolar calendar of the Gregorian years 1600 to
9999 in the terminal and for scripts: a month or a year with its lunar days,
terms and festivals; a day described with its lunar date, stems and branches,
term, holidays and almanac; the 24 solar terms and the Moon's phases with
their instants; conversions between Gregorian and lunar dates; the search for
dates by their stems and branches; lunar anniversaries; and the lunar
calendar as an iCalendar file.  Most commands also write JSON.
.
The solar terms are computed from a solar ephemeris and the new moons from a
closed-form series; nothing is read from tables.  Completions for bash, zsh
and fish are included.")

# The window's package holds the window alone and depends on nongli's (CPack
# writes the dependency with this version).
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_PROGRAMS_DEPENDS nongli)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME wannianli)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION utils)
# Qt's own translations, so that the window's dialogs and standard menus are
# Chinese too; the CJK fonts the window draws with, and the one its PDF
# files embed.  Qt's print support comes in through dpkg-shlibdeps.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk, fonts-droid-fallback")
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "Chinese lunisolar perpetual calendar
A perpetual calendar for the Chinese lunisolar calendar over the Gregorian
years 1600 to 9999 as a desktop window; the terminal program nongli, in a
package of its own, comes with it. It shows a Gregorian month with its
lunar days, the lunar months, the 24 solar terms and the Spring Festival;
describes a day with its lunar date and the stems and branches of its year,
month, day and double-hours;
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

set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-wannianli)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
# The compiled module is built for one version of Python 3.
math(EXPR python_next_minor "${Python_VERSION_MINOR} + 1")
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "python3 (>= ${Python_VERSION_MAJOR}.${Python_VERSION_MINOR}), python3 (<< ${Python_VERSION_MAJOR}.${python_next_minor})")
set(CPACK_DEBIAN_PYTHON_DESCRIPTION "Chinese lunisolar calendar - Python 3 module
The calendar of wannianli for Python 3 (import wannianli): lunar dates of
Gregorian days and back, the pillars of a day or moment, the 24 solar terms
and the Moon's phases with their instants, the search for days by their stems
and branches, festivals, public holidays by notice, lunar anniversaries and
the almanac, for the Gregorian years 1600 to 9999, as immutable values with
datetime dates and times.  The module is compiled from the C++ library; its
computing calls release the GIL.")

include(CPack)
