#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test: the whole suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets for a
# bounded time, the Debian package, whose build runs the whole suite on the
# optimised binaries that ship, built twice to the same bytes, checked,
# installed, run and purged, and last the core's tests built for Windows and
# run under wine, with the Windows kurvix-trace compared with the one that
# ships. Warnings are errors throughout.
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

scripts/build-windows.sh
linux_runner=(build-deb/kurvix-*/obj-*/tools/kurvix-trace)
WINEPREFIX=$PWD/build-windows/wine scripts/compare-trace.sh "${linux_runner[0]}" build-windows/tools/kurvix-trace.exe
