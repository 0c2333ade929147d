#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang (preset fuzz) and runs each for a bounded time
# (FUZZ_SECONDS, default 45) from its committed seed corpus. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

seconds=${FUZZ_SECONDS:-45}
use_ccache
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for corpus in fuzz/corpus/*/; do
  target=$(basename "$corpus")
  mkdir -p "$work/$target"
  cp "$corpus"/* "$work/$target/"
  # A typed function may be 1000 characters of up to 4 bytes each.
  max_len=256
  [[ $target == typed_function ]] && max_len=4096
  echo "fuzzing $target for ${seconds}s"
  (cd "$work" && "$OLDPWD/build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=$max_len \
     -print_final_stats=1 "$work/$target" 2>&1 | tail -n 15)
done
