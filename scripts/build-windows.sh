#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Qt-free libraries, kurvix-trace.exe and the core's tests for
# 64-bit Windows with Debian's MinGW-w64 (preset windows; statically linked:
# no DLL beside the programs) and runs the tests under wine. GoogleTest is built from Debian's
# source of it with the same compiler. Everything goes to build-windows/.
# With --window, also the window, kurvix.exe, in build-windows/window/ (preset
# windows-window), with the Qt for Windows of scripts/build-qt-windows.sh, which is built first when
# it is not in its cache yet (half an hour or more).
#
#   scripts/build-windows.sh [--build] [--window]
#     --build   build only, run nothing
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
build_only=false
window=false
for argument in "$@"; do
  case $argument in
    --build) build_only=true ;;
    --window) window=true ;;
    *) echo "usage: $0 [--build] [--window]" >&2; exit 64 ;;
  esac
done
root=$PWD
out=$root/build-windows
toolchain=$root/cmake/mingw-w64-x86_64.cmake
use_ccache

# GoogleTest, once.
gtest=$out/googletest
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$gtest/install" >/dev/null
  cmake --build "$gtest/build" --target install >/dev/null
fi

# The preset finds that GoogleTest, and lists the tests when they run, not
# after each link, so building needs no wine.
cmake --preset windows >/dev/null
tests=(kurvix_core_tests kurvix_reading_tests kurvix_picture_tests kurvix_scenario_tests kurvix_command_line_tests)
cmake --build --preset windows --target kurvix-trace "${tests[@]}"

# The window, with Qt's toolchain file, which loads the MinGW one kept with
# that Qt and finds the Qt for Windows; moc, rcc and uic are the build
# machine's, of the same version.
qt=
if $window; then
  qt=$(scripts/build-qt-windows.sh | tail -n1)
  KURVIX_QT_FOR_WINDOWS=$qt cmake --preset windows-window >/dev/null
  cmake --build --preset windows-window --target kurvix
fi

$build_only && exit 0

# A wine prefix of the build's own, made on first use; wine's messages about
# itself are silenced.
export WINEPREFIX=$out/wine WINEDEBUG=-all
"$wine64" wineboot --init >/dev/null 2>&1
status=0
for test in "${tests[@]}"; do
  echo "== $test under wine"
  "$wine64" "$out/tests/$test.exe" --gtest_brief=1 || status=1
done
# The window program starts and answers before it opens a window, which needs
# no display.
if [ -n "$qt" ]; then
  echo "== kurvix.exe --version under wine"
  "$wine64" "$out/window/app/kurvix.exe" --version || status=1
fi
"$wineserver" -k 2>/dev/null || true
exit $status
