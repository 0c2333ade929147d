#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test: the whole suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets for a
# bounded time, the Debian package, whose build runs the whole suite on the
# optimised binaries that ship, built twice to the same bytes, checked,
# installed, run and purged, and last the Windows build under wine: the
# core's tests, kurvix-trace.exe compared with the kurvix-trace that ships,
# the window beside the Linux one, and the installer installed and removed.
# Warnings are errors throughout.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --all

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKURVIX_SANITIZE=ON \
  -DKURVIX_WARNINGS_AS_ERRORS=ON -DBUILD_TESTING=ON
cmake --build build-asan
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure

scripts/fuzz.sh

scripts/package-check.sh

# Builds Qt for Windows first when its cache lacks it (half an hour or more).
scripts/build-windows.sh --window
linux_runner=(build-deb/kurvix-*/obj-*/tools/kurvix-trace)
WINEPREFIX=$PWD/build-windows/wine scripts/compare-trace.sh "${linux_runner[0]}" build-windows/tools/kurvix-trace.exe
(cd build-windows && KURVIX_WINDOWS_WINDOW=$PWD/window/app/kurvix.exe WINEPREFIX=$PWD/wine \
  ../build-asan/tests/window/kurvix_wine_window_tests)
scripts/package-windows.sh --test
