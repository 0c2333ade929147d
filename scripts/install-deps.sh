#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing on Debian 12. debian/control says what building
# Kurvix and running its tests need (Build-Depends, the tests' marked
# <!nocheck>) and what the window needs beside its libraries (the package's
# Depends); only what is neither is listed here.
#
#   scripts/install-deps.sh            building and running Kurvix
#   scripts/install-deps.sh --windows  that, and cross-building it for Windows
#   scripts/install-deps.sh --all      that, the tests, fuzzing and packaging
#   scripts/install-deps.sh --chroot   only what scripts/build-in-chroot.sh needs
set -euo pipefail
cd "$(dirname "$0")/.."

# apt-get build-dep and dpkg-checkbuilddeps read debian/control.
base_packages=(build-essential dpkg-dev)

# Qt for Windows built from Debian's sources with the build machine's Qt tools
# (scripts/build-qt-windows.sh), the core's tests built with GoogleTest's
# sources, the window's icon as a Windows icon, and the installer and the zip
# (scripts/package-windows.sh).
windows_packages=(qt6-base-dev-tools g++-mingw-w64-x86-64-posix googletest wine64 icoutils nsis zip)

# The fuzz targets (scripts/fuzz.sh), built with clang's libFuzzer.
fuzz_packages=(clang libclang-rt-14-dev)

# Building and checking the Debian package (scripts/package-check.sh).
package_packages=(devscripts file lintian appstream desktop-file-utils man-db diffoscope-minimal)

# A pristine Debian 12 to build the package in (scripts/build-in-chroot.sh).
chroot_packages=(debootstrap git dpkg-dev)

# What the window loads at run time beside its libraries: the package's
# Depends, less what dpkg-shlibdeps and debhelper fill in.
runtime_packages=()
while read -r package; do
  runtime_packages+=("$package")
done < <(sed -n '/^Package: kurvix$/,/^$/p' debian/control | sed -n '/^Depends:/,/^[^ ]/p' |
  sed -n 's/^ \([a-z0-9][a-z0-9.+-]*\),$/\1/p')

profile=(-P nocheck)
packages=("${base_packages[@]}" "${runtime_packages[@]}")
case ${1:-} in
  '') ;;
  --windows) packages+=("${windows_packages[@]}") ;;
  --all) profile=()
    packages+=("${windows_packages[@]}" "${fuzz_packages[@]}" "${package_packages[@]}") ;;
  --chroot) profile=(none) packages=("${chroot_packages[@]}") ;;
  *) echo "usage: $0 [--windows | --all | --chroot]" >&2; exit 64 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
build_deps_met() {
  [ "${profile[*]}" = none ] || dpkg-checkbuilddeps "${profile[@]}" >/dev/null 2>&1
}
if [ ${#missing[@]} -eq 0 ] && build_deps_met; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  exec scripts/as-root.sh "$PWD/scripts/install-deps.sh" "$@"
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
if [ ${#missing[@]} -gt 0 ]; then
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
if [ "${profile[*]}" != none ]; then
  apt-get build-dep -y --no-install-recommends "${profile[@]}" ./
fi
