#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Qt-free libraries, kurvix-trace.exe and the core's tests for
# 64-bit Windows with Debian's MinGW-w64 (statically linked: no DLL beside the
# programs) and runs the tests under wine. GoogleTest is built from Debian's
# source of it with the same compiler. Everything goes to build-windows/.
#
#   scripts/build-windows.sh          # build and test
#   scripts/build-windows.sh --build  # build only
set -euo pipefail
cd "$(dirname "$0")/.."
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

[ "${1:-}" = --build ] && exit 0

# A wine prefix of the build's own, made on first use; wine's messages about
# itself are silenced.
export WINEPREFIX=$out/wine WINEDEBUG=-all
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
status=0
for test in "${tests[@]}"; do
  echo "== $test under wine"
  /usr/lib/wine/wine64 "$out/tests/$test.exe" --gtest_brief=1 || status=1
done
/usr/lib/wine/wineserver -k 2>/dev/null || true
exit $status
