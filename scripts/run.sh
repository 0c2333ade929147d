#!/usr/bin/env bash
# Installs what is missing, builds Kurvix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -x build/app/kurvix ]; then
  exec build/app/kurvix
fi
echo "The window is not built yet; try the scenario runner:" >&2
echo "  printf 'click N3\n' | build/tools/kurvix-trace | head" >&2
