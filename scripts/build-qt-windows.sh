#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds from Debian 12's own sources the part of Qt that the window
# uses (Core, Gui, Widgets, PrintSupport, the Windows platform plugin, the
# image formats; Svg from qt6-svg) for 64-bit Windows with Debian's MinGW-w64,
# and installs it into a cache folder outside the repository. A later run with
# the same Qt version and the same options finds it there and only prints its
# path. The build takes about half an hour on two cores.
#
#   scripts/build-qt-windows.sh           # build if missing; print the folder
#   scripts/build-qt-windows.sh --print   # print the folder, build nothing
#
# Only the folder goes to standard output, the build's messages to standard
# error. Debian's archive may serve no qt6-svg sources (as on the machines
# this was first built on): the Qt is then finished without Svg, and later
# runs try again to add it.
#
# Qt is built statically: kurvix.exe is then a single file, with the
# compiler's runtime and the plugins inside, so there is no DLL to ship, to
# find or to keep in step with the program. A static build also drops what
# the window never calls. Qt's LGPL allows this as long as the program's
# objects can be relinked with another Qt; the sources are Debian's.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
root=$PWD
version=6.4.2
jobs=2

# Debian's packaging switches androiddeployqt on even for a cross build, and
# the +dfsg tarball lacks wintab.h, which the tablet support of the Windows
# plugin includes. Qt 6.4.2 compiles its DirectWrite font engine and database
# only along with Direct2D, yet the Windows plugin and the Windows printing
# name them wherever DirectWrite is on: a program that links them fails. With
# both off, fonts go through GDI, as they do by default anyway.
options=(
  -xplatform win32-g++ -release -static -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-pkg-config -no-vulkan
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent -no-feature-testlib
  -no-feature-direct2d -no-feature-directwrite -no-feature-tabletevent
  -no-feature-androiddeployqt -no-feature-windeployqt
)
# The folder is named by what decides its contents, so that changing an
# option or the toolchain builds anew instead of reusing an unlike Qt.
key=$(printf '%s\n' "${options[@]}" "$(cat cmake/mingw-w64-x86_64.cmake)" | sha256sum | cut -c1-12)
cache=$kurvix_cache
prefix=$cache/qt-$version-win64-$key
work=$cache/qt-$version-win64-$key.build
# Written last: a folder without the first is a build that stopped
# half-way; the second tells that the Svg module is in it too.
done_marker=$prefix/kurvix-qt-complete
svg_marker=$prefix/kurvix-qtsvg-complete

if [ "${1:-}" = --print ] || [ -f "$svg_marker" ]; then
  echo "$prefix"
  exit 0
fi
[ $# -eq 0 ] || { echo "usage: $0 [--print]" >&2; exit 64; }
exec 3>&1 >&2

# The build machine's Qt for its tools (moc, rcc, uic) and for qtsvg's
# configuration, the cross compilers, apt-get source.
scripts/install-deps.sh --windows

# apt-get source needs the source lists of bookworm's main part; they are
# added, from the same archive as the binary packages, when missing.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $version"; then
  archive=$(bookworm_archive)
  [ -n "$archive" ] || { echo "No bookworm main archive is configured for apt." >&2; exit 1; }
  printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: %s\n' \
    "$archive" /usr/share/keyrings/debian-archive-keyring.gpg |
    scripts/as-root.sh tee /etc/apt/sources.list.d/kurvix-bookworm-src.sources >/dev/null
  scripts/as-root.sh apt-get update
fi

mkdir -p "$work"
cd "$work"
# The sources, unpacked with Debian's patches applied; kept while the build is
# unfinished, so that a run after an interruption goes on where it stopped.
fetch() {  # PACKAGE: prints the unpacked folder
  local found
  found=$(find . -maxdepth 1 -type d -name "$1-$version*" | head -n1)
  if [ -z "$found" ]; then
    apt-get source --only-source "$1" >"$1.source.log" 2>&1
    found=$(find . -maxdepth 1 -type d -name "$1-$version*" | head -n1)
  fi
  [ -n "$found" ] || { echo "apt-get source $1 gave no $1 $version: $(tail -n1 "$1.source.log")" >&2; exit 1; }
  echo "$work/${found#./}"
}

# Low priority: the machine stays usable while it builds.
build() {  # BUILD-FOLDER CONFIGURE...
  local folder=$1
  shift
  mkdir -p "$folder"
  (cd "$folder" && [ -f build.ninja ] || nice -n 19 "$@")
  nice -n 19 cmake --build "$folder" --parallel "$jobs"
  cmake --install "$folder"
}

if [ ! -f "$done_marker" ]; then
  base_source=$(fetch qt6-base)
  # The toolchain file is kept with the installed Qt, whose own toolchain file
  # (bin/qt-cmake) loads it: the Qt then stands on its own, without this
  # checkout.
  mkdir -p "$prefix"
  cp "$root/cmake/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"

  build base "$base_source/configure" -prefix "$prefix" "${options[@]}" -qt-host-path /usr -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # Who wrote the sources and under which licences, as Debian lists them, and
  # the version they come from: shipped beside the programs built with it.
  mkdir -p "$prefix/share/doc/qt6-base"
  cp "$base_source/debian/copyright" "$prefix/share/doc/qt6-base/copyright"
  dpkg-parsechangelog -l "$base_source/debian/changelog" -S Version >"$prefix/share/doc/qt6-base/version"
  touch "$done_marker"
fi

if svg_source=$(fetch qt6-svg); then
  build svg "$prefix/bin/qt-configure-module" "$svg_source" -- -G Ninja
  touch "$svg_marker"
else
  echo "The Qt for Windows in $prefix has no Svg module: the window built with it writes no SVG."
fi
cd "$cache"
rm -rf "$work"
echo "$prefix" >&3
