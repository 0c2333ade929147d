#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the whole suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets for a
# bounded time, the whole suite on the optimised build that ships, the core's
# tests built for Windows and run under wine with the Windows kurvix-trace
# compared with the Linux one, and last the Debian package made from the
# optimised build, installed, run and purged.
# Warnings are errors throughout.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKURVIX_SANITIZE=ON \
  -DKURVIX_WARNINGS_AS_ERRORS=ON
cmake --build build-asan
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure

scripts/fuzz.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVIX_WARNINGS_AS_ERRORS=ON
cmake --build build
ctest --test-dir build --output-on-failure

scripts/build-windows.sh
WINEPREFIX=$PWD/build-windows/wine scripts/compare-trace.sh build/tools/kurvix-trace build-windows/tools/kurvix-trace.exe

scripts/package-check.sh
