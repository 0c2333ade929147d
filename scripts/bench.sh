#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the optimised tree (preset bench) and runs the benchmarks: each kind's
# plot command against the same formulas without fault checks, blanking and
# the axes against writing their pixels directly, the whole demonstration,
# saving the picture, undo and the view's repaints. The comparisons and their goals come last.
# Arguments go to the benchmark binary, e.g. --benchmark_filter=canvas or
# --benchmark_repetitions=9.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

build_bench_target kurvix_benchmarks
# Repetitions in random order, so that a slower moment of the machine does not
# fall on one side of a comparison only.
build-bench/bench/kurvix_benchmarks --benchmark_min_time=0.1 --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true "$@"
