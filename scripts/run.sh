#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running Kurvix needs, builds the two programs
# (preset release) and starts the window; arguments go to the window, e.g. a
# drawing file to open.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

scripts/install-deps.sh
use_ccache
cmake --preset release >/dev/null
cmake --build --preset release --target kurvix kurvix-trace
exec build-release/app/kurvix "$@"
