#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the optimised tree and reports the window's resident memory before,
# while and after its client area is 8000 x 8000 pixels with the axes and a
# parabola drawn; fails if the shrink back leaves more than 20 MiB behind.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --all

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DKURVIX_WARNINGS_AS_ERRORS=ON
cmake --build build -j2 --target kurvix-memory-report
build/bench/kurvix-memory-report "$@"
