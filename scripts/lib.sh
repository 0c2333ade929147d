# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # the variables are the scripts'
# What the scripts share, read with `. scripts/lib.sh` from the top of the
# checkout: where things are kept, the wine programs, and how a build tree is
# configured. The build configurations themselves are CMakePresets.json's.

# What survives a fresh checkout: the Qt for Windows and the pristine Debian 12
# system of scripts/build-in-chroot.sh.
kurvix_cache=${XDG_CACHE_HOME:-$HOME/.cache}/kurvix

# Debian's wine runs 64-bit Windows programs through these two.
wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# Sends the compilers of the build trees configured from now on through ccache
# where it is installed (CMake takes these variables as the launchers of a
# tree it configures for the first time).
use_ccache() {
  if command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
  fi
}

# Installs what is missing, then builds TARGET in the optimised tree with the
# tests (preset bench), where the benchmarks, the memory report and the
# screenshot program are made.
build_bench_target() {  # TARGET
  scripts/install-deps.sh --all
  use_ccache
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target "$1"
}

# The source tree scripts/package.sh builds the Debian packages in, inside
# FOLDER, and the build tree inside it that Debian's tools make (debian/rules).
package_source_tree() {  # FOLDER
  local version
  version=$(dpkg-parsechangelog -S Version)
  echo "$1/kurvix-${version%-*}"
}
package_build_tree() {  # FOLDER
  echo "$(package_source_tree "$1")/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)"
}

# The address of the Debian 12 archive apt uses here.
bookworm_archive() {
  # shellcheck disable=SC2016 # apt's own placeholder
  apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 'Codename: bookworm' 'Component: main' |
    head -n1
}

# The time every file of the packages gets: the last commit's, or the newest
# release note's outside a git checkout.
source_date_epoch() {
  echo "${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -S Timestamp)}"
}

# Copies the work tree's files, committed or not, but none that git ignores,
# into FOLDER.
copy_work_tree() {  # FOLDER
  mkdir -p "$1"
  git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read --create --file=- | tar --extract --file=- -C "$1"
}
