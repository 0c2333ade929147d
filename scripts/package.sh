#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the optimised tree and makes the Debian package from it,
# build/kurvix_VERSION_ARCH.deb, which `apt install ./build/kurvix_*.deb`
# installs with everything it needs.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVIX_WARNINGS_AS_ERRORS=ON
cmake --build build
rm -f build/kurvix_*.deb
cpack --config build/CPackConfig.cmake -G DEB -B build
