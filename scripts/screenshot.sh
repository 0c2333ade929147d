#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Remakes docs/screenshot.png: starts Kurvix in a private X server (Xvfb), draws
# the axes, a line, a parabola and a cubic through the menu and the panel, opens
# the 作图 menu and saves the window.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

build_bench_target kurvix-screenshot
build-bench/tests/window/kurvix-screenshot docs/screenshot.png
echo "wrote docs/screenshot.png"
