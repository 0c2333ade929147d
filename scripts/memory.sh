#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the optimised tree (preset bench) and reports the window's resident
# memory before, while and after its client area is 8000 x 8000 pixels with the
# axes and a parabola drawn; fails if the shrink back leaves more than 20 MiB
# behind.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

build_bench_target kurvix-memory-report
build-bench/bench/kurvix-memory-report "$@"
