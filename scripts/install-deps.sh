#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing on Debian 12: with no argument, what building and
# running Kurvix needs; with --windows, also what cross-building the window for
# Windows and its installer need; with --all, that and what its tests, fuzzing
# and packaging need.
#
#   scripts/install-deps.sh [--windows | --all]
set -euo pipefail
cd "$(dirname "$0")/.."

# Building the two programs, and what the window loads at run time.
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libqt6svg6 qt6-svg-dev libxcb1-dev libpng-dev libcairo2-dev libutfcpp-dev
  libjpeg62-turbo-dev
  librsvg2-bin
  fonts-wqy-microhei
  qt6-translations-l10n
)

# The tests, the benchmarks, the fuzz targets and the Debian package.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils
  poppler-utils
  locales
  clang libclang-rt-14-dev valgrind
  debhelper dpkg-dev devscripts file lintian appstream desktop-file-utils man-db
  diffoscope-minimal
  g++-mingw-w64-x86-64-posix wine64
)

# Qt for Windows built from Debian's sources with the build machine's Qt
# tools (scripts/build-qt-windows.sh), the core's tests built with GoogleTest's
# sources, the window's icon as a Windows icon, and the installer and the zip
# (scripts/package-windows.sh).
windows_packages=(
  qt6-base-dev-tools dpkg-dev
  g++-mingw-w64-x86-64-posix googletest wine64
  icoutils nsis zip
)

packages=("${run_packages[@]}")
case ${1:-} in
  --windows) packages+=("${windows_packages[@]}") ;;
  --all) packages+=("${test_packages[@]}" "${windows_packages[@]}") ;;
  '') ;;
  *) echo "usage: $0 [--windows | --all]" >&2; exit 64 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
# The tests read numbers with a decimal comma under this locale.
need_locale=false
if [ "${1:-}" = --all ] && ! locale -a | grep -qx 'de_DE.utf8'; then
  need_locale=true
fi
if [ ${#missing[@]} -eq 0 ] && ! $need_locale; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  exec scripts/as-root.sh "$PWD/scripts/install-deps.sh" "$@"
fi
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
if $need_locale; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
