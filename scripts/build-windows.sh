#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Qt-free libraries, kurvix-trace.exe and the core's tests for
# 64-bit Windows with Debian's MinGW-w64 (statically linked: no DLL beside the
# programs) and runs the tests under wine. GoogleTest is built from Debian's
# source of it with the same compiler. Everything goes to build-windows/.
# With --window, also the window, kurvix.exe, in build-windows/window/, with
# the Qt for Windows of scripts/build-qt-windows.sh, which is built first when
# it is not in its cache yet (half an hour or more).
#
#   scripts/build-windows.sh [--build] [--window]
#     --build   build only, run nothing
set -euo pipefail
cd "$(dirname "$0")/.."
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
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# GoogleTest, once.
gtest=$out/googletest
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$gtest/install" \
    "${launcher[@]}" >/dev/null
  cmake --build "$gtest/build" --target install >/dev/null
fi

# The tests are listed when they run, not after each link, so building needs
# no wine.
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DKURVIX_BUILD_WINDOW=OFF -DKURVIX_WARNINGS_AS_ERRORS=ON -DGTest_DIR="$gtest/install/lib/cmake/GTest" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST "${launcher[@]}" >/dev/null
tests=(kurvix_core_tests kurvix_picture_tests kurvix_scenario_tests kurvix_command_line_tests)
cmake --build "$out" --target kurvix-trace "${tests[@]}"

# The window, with Qt's toolchain file, which loads the MinGW one kept with
# that Qt and finds the Qt for Windows; moc, rcc and uic are the build
# machine's, of the same version.
qt=
if $window; then
  qt=$(scripts/build-qt-windows.sh | tail -n1)
  cmake -S . -B "$out/window" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_HOST_PATH=/usr \
    -DKURVIX_BUILD_WINDOW=ON -DBUILD_TESTING=OFF -DKURVIX_WARNINGS_AS_ERRORS=ON "${launcher[@]}" >/dev/null
  cmake --build "$out/window" --target kurvix
fi

$build_only && exit 0

# A wine prefix of the build's own, made on first use; wine's messages about
# itself are silenced.
export WINEPREFIX=$out/wine WINEDEBUG=-all
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
status=0
for test in "${tests[@]}"; do
  echo "== $test under wine"
  /usr/lib/wine/wine64 "$out/tests/$test.exe" --gtest_brief=1 || status=1
done
# The window program starts and answers before it opens a window, which needs
# no display.
if [ -n "$qt" ]; then
  echo "== kurvix.exe --version under wine"
  /usr/lib/wine/wine64 "$out/window/app/kurvix.exe" --version || status=1
fi
/usr/lib/wine/wineserver -k 2>/dev/null || true
exit $status
