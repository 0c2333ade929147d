#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running Kurvix needs, builds the two programs and
# starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build --target kurvix kurvix-trace
exec build/app/kurvix
