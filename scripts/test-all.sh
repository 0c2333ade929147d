#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test: the whole suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets for a
# bounded time, and the Debian package, whose build runs the whole suite on the
# optimised binaries that ship, built twice to the same bytes, checked,
# installed, run and purged. Warnings are errors throughout.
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
