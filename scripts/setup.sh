#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing,
# so a second run costs nothing.  Extra package names may be passed, and
# --packaging adds what making and checking the Debian packages needs.
set -euo pipefail
packages=(build-essential cmake qt6-base-dev libgtest-dev libbenchmark-dev fonts-noto-cjk xvfb xauth python3-icalendar python3-jsonschema nlohmann-json3-dev at-spi2-core python3-pyatspi qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-droid-fallback poppler-utils)
# dpkg-shlibdeps (dpkg-dev) and file for CPack; the checkers of the desktop
# entry, the metainfo, the manual pages and the packages; pkg-config to build
# against the installed library.
packaging=(dpkg-dev file desktop-file-utils appstream groff lintian pkg-config)
# The Python package (pybind11, its tests, pip install .) and the shells
# whose completions the tests try.
packages+=(pybind11-dev python3-dev python3-pytest python3-setuptools python3-build zsh fish)
for arg in "$@"; do
  if [ "$arg" = --packaging ]; then packages+=("${packaging[@]}"); else packages+=("$arg"); fi
done
# ERFA, the astronomy of the universal reckoning's frame (linked); swetest and
# its DE431-based data, run by tests and benchmarks only (never linked).
packages+=(liberfa-dev pkg-config swetest swe-standard-data)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
