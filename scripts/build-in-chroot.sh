#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages as a distribution's build machine does: in a
# pristine Debian 12 (debootstrap --variant=minbase) that gets nothing but
# build-essential and what debian/control declares, as a user who is not root,
# with the whole test suite run on the build (DEB_BUILD_OPTIONS=nocheck skips
# it). The sources are the work tree's files, committed or not. The packages
# and the build's log go to build-chroot/. Needs root for debootstrap, chroot
# and mount; the pristine system is kept in the cache and copied for each build.
#
#   scripts/build-in-chroot.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

if [ "$(id -u)" -ne 0 ]; then
  exec scripts/as-root.sh "$PWD/scripts/build-in-chroot.sh" "$@"
fi
[ $# -eq 0 ] || { echo "usage: $0" >&2; exit 64; }
scripts/install-deps.sh --chroot
started=$(date +%s)

# The pristine system, made once from the archive apt uses here.
pristine=$kurvix_cache/bookworm-minbase
if [ ! -f "$pristine.complete" ]; then
  mirror=$(bookworm_archive)
  rm -rf --one-file-system "$pristine"
  mkdir -p "$pristine"
  debootstrap --variant=minbase bookworm "$pristine" "${mirror:-http://deb.debian.org/debian/}"
  touch "$pristine.complete"
fi

out=$PWD/build-chroot
root=$(mktemp -d /var/tmp/kurvix-chroot.XXXXXX)
mounts=()
mount_in() {  # MOUNT-ARGUMENTS... FOLDER-IN-THE-CHROOT
  local folder=$root/${*: -1}
  mount "${@:1:$#-1}" "$folder"
  mounts=("$folder" "${mounts[@]}")
}
cleanup() {
  local folder busy=false
  for folder in "${mounts[@]}"; do
    umount "$folder" || busy=true
  done
  # Never remove a tree that still has the machine's /dev or /proc inside.
  if $busy; then
    echo "build-in-chroot: $root is still mounted; unmount and remove it by hand" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT

cp -a "$pristine"/. "$root"/
cp /etc/resolv.conf "$root/etc/"
mount_in -t proc proc /proc
mount_in --bind /dev /dev
mount --make-private "$root/dev"
mount_in -t devpts -o newinstance,ptmxmode=0666 devpts /dev/pts
mount_in -t tmpfs tmpfs /dev/shm

version=$(dpkg-parsechangelog -S Version)
source_tree=/home/builder/kurvix-${version%-*}
chroot "$root" useradd --create-home builder
copy_work_tree "$root$source_tree"
chroot "$root" chown -R builder: /home/builder

mkdir -p "$out"
rm -f "$out"/*.deb "$out"/build.log
# shellcheck disable=SC2016 # expanded inside the chroot
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
  SOURCE_TREE="$source_tree" SOURCE_DATE_EPOCH="$(source_date_epoch)" DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" \
  JOBS="$(nproc)" bash -c '
    set -euo pipefail
    apt-get update
    apt-get install -y --no-install-recommends build-essential dpkg-dev
    cd "$SOURCE_TREE"
    apt-get build-dep -y --no-install-recommends ./
    runuser -u builder -- env HOME=/home/builder LANG=C.UTF-8 SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" \
      DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS parallel=$JOBS" dpkg-buildpackage -us -uc -b' 2>&1 |
  tee "$out/build.log"
cp "$root"/home/builder/*.deb "$out"/
ls "$out"/*.deb
echo "built in a pristine Debian 12 in $((($(date +%s) - started) / 60)) minutes"
