#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Remakes docs/screenshot.png: starts Kurvix in a private X server (Xvfb), draws
# the axes, a line, a parabola and a cubic through the menu and the panel, opens
# the 作图 menu and saves the window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --all
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build --target kurvix-screenshot
mkdir -p docs
build/tests/window/kurvix-screenshot docs/screenshot.png
echo "wrote docs/screenshot.png"
