#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Kurvix and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
exec build/app/kurvix
