#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages from the work tree in a folder of their own:
# FOLDER/kurvix_VERSION_ARCH.deb and its -dbgsym, with the whole test suite run
# on the build that ships (DEB_BUILD_OPTIONS=nocheck skips it). Every time in
# them is the last commit's, so two builds of one commit give the same bytes.
#
#   scripts/package.sh [FOLDER]     (FOLDER defaults to build-deb)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

folder=${1:-build-deb}
scripts/install-deps.sh --all

SOURCE_DATE_EPOCH=$(source_date_epoch)
export SOURCE_DATE_EPOCH

# dpkg-buildpackage writes the packages beside the tree it builds, so the tree
# is a copy of the work tree's files (committed or not) inside the folder.
source_tree=$(package_source_tree "$folder")
rm -rf "$folder"
copy_work_tree "$source_tree"

(cd "$source_tree" && dpkg-buildpackage -us -uc -b -Jauto)
ls "$folder"/*.deb
