#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test: the whole suite
# under AddressSanitizer and UndefinedBehaviorSanitizer (preset asan), the fuzz
# targets for a bounded time, the Debian package, whose build runs the whole
# suite on the optimised binaries that ship, built twice to the same bytes,
# checked, installed, run and purged, and last the Windows build under wine:
# the core's tests, kurvix-trace.exe compared with the kurvix-trace that
# ships, the window beside the Linux one, and the installer installed and
# removed. Warnings are errors throughout.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

scripts/install-deps.sh --all

use_ccache
cmake --preset asan
cmake --build --preset asan
ctest --preset asan

scripts/fuzz.sh

# Leaves the packages and the tree they were built in in build-deb/.
scripts/package-check.sh

# Builds Qt for Windows first when its cache lacks it (half an hour or more).
scripts/build-windows.sh --window
WINEPREFIX=$PWD/build-windows/wine scripts/compare-trace.sh "$(package_build_tree build-deb)/tools/kurvix-trace" \
  build-windows/tools/kurvix-trace.exe
(cd build-windows && KURVIX_WINDOWS_WINDOW=$PWD/window/app/kurvix.exe WINEPREFIX=$PWD/wine \
  ../build-asan/tests/window/kurvix_wine_window_tests)
scripts/package-windows.sh --test
