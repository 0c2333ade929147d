#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages twice and checks them as a distribution and a
# user's machine meet them: the first build runs the whole test suite on the
# binaries that ship, the second, in another folder and without the tests,
# must give the same bytes; then lintian, the hardening of both programs, the
# AppStream and desktop-entry validators; then the package installed with
# apt-get, the installed kurvix-trace run, the installed window opened from its
# desktop entry in a private X server, the Chinese manual page shown, and last
# the package purged, with a check that none of its files is left.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

readonly first=build-deb second=build-deb-again
installed_by_us=false
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  if $installed_by_us; then
    scripts/as-root.sh apt-get purge -y kurvix >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

is_installed() {
  dpkg-query -W -f='${db:Status-Abbrev}' kurvix 2>/dev/null | grep -q '^[ih][iUFWt]'
}
fail() {
  echo "package-check: $*" >&2
  exit 1
}
# Runs a test and names it when it fails.
check() {
  "$@" || fail "failed: $*"
}
is_installed && fail "kurvix is installed already; purge it first"

echo "== package, with the whole test suite"
scripts/package.sh "$first"
echo "== package again in another folder, without the tests: the same bytes"
DEB_BUILD_OPTIONS=nocheck scripts/package.sh "$second"
for package in "$first"/*deb; do
  again=$second/${package##*/}
  if ! cmp -s "$package" "$again"; then
    diffoscope --text=- "$package" "$again" || true
    fail "$package and $again differ"
  fi
done

debs=("$first"/kurvix_*.deb)
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
upstream_version=${version%-*}

echo "== lintian"
# A first upload closes the bug that announced the package, and there is none
# until the package is offered to Debian.
lintian --pedantic --display-info --fail-on error,warning \
  --suppress-tags initial-upload-closes-no-bugs "$first"/*.changes

echo "== hardening"
dpkg-deb -x "$deb" "$work/tree"
for program in kurvix kurvix-trace; do
  # Two of hardening-check's tests cannot pass here: it takes a program for
  # fortified only when some call has a buffer of known size, which none has
  # (that every compile had the flag is checked below instead), and Debian 12's
  # C start-up files lack the control-flow marks, so no program linked with
  # them has any.
  hardening-check --nofortify --nocfprotection "$work/tree/usr/bin/$program"
  if readelf -S "$work/tree/usr/bin/$program" | grep -q '\.comment'; then
    fail "$program has a .comment section"
  fi
done
compile_commands=$(package_build_tree "$first")/compile_commands.json
unfortified=$(grep '"command"' "$compile_commands" | grep -cv -- '-D_FORTIFY_SOURCE=2' || true)
[ "$unfortified" -eq 0 ] || fail "$unfortified compile commands lack -D_FORTIFY_SOURCE=2"

echo "== validators"
id=$(basename "$work"/tree/usr/share/metainfo/*.metainfo.xml .metainfo.xml)
appstreamcli validate --no-net --pedantic "$work/tree/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net --pedantic "$work/tree"
desktop-file-validate "$work/tree/usr/share/applications/$id.desktop"

echo "== install"
scripts/as-root.sh env DEBIAN_FRONTEND=noninteractive apt-get install -y "./$deb"
installed_by_us=true
dpkg -L kurvix >"$work/files"

echo "== installed kurvix-trace"
check [ "$(/usr/bin/kurvix-trace --version)" = "kurvix-trace $upstream_version" ]
check [ "$(env -u DISPLAY /usr/bin/kurvix --version)" = "kurvix $upstream_version" ]
parabola='click N7\nset Edit1 0.3\nset Edit2 -3\nset Edit3 2\nclick Button1\n'
printf '%b' "$parabola" | /usr/bin/kurvix-trace >"$work/installed.trace"
check [ "$(wc -l <"$work/installed.trace")" -eq 601 ]
check [ "$(head -1 "$work/installed.trace")" = "pixel 16 -1970 red" ]

echo "== installed manual pages"
for language in en zh_CN; do
  for page in kurvix kurvix-trace; do
    LC_ALL=C.UTF-8 man -L "$language" -P cat "$page" >"$work/$page.$language.txt" 2>/dev/null
    check [ -s "$work/$page.$language.txt" ]
  done
done
check grep -q '^名称' "$work/kurvix.zh_CN.txt"
check grep -q '^NAME' "$work/kurvix.en.txt"

echo "== installed desktop entry and icon"
entry=/usr/share/applications/$id.desktop
read -r command arguments <<<"$(sed -n 's/^Exec=//p' "$entry")"
# The file manager puts the drawing file chosen in place of %f.
check [ "$arguments" = %f ]
check [ "$(command -v "$command")" = /usr/bin/kurvix ]
check grep -qx 'application/x-kurvix:\*\.kurvix' <(cut -d: -f2,3 /usr/share/mime/globs2)
check grep -q "^application/x-kurvix=.*$id.desktop" /usr/share/applications/mimeinfo.cache
icon=$(sed -n 's/^Icon=//p' "$entry")
check [ "$icon" = "$id" ]
for picture in scalable/apps/$icon.svg 48x48/apps/$icon.png 256x256/apps/$icon.png; do
  check [ -s "/usr/share/icons/hicolor/$picture" ]
done

echo "== installed kurvix, opened from its desktop entry with a drawing, under Xvfb"
printf '# Kurvix drawing, version 1\nclick N3\n' >"$work/axes.kurvix"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
read -r number <"$work/display" || fail "Xvfb did not start"
DISPLAY=":$number" "$command" "$work/axes.kurvix" &
window=$!
pids+=("$window")
DISPLAY=":$number" timeout 30 xdotool search --sync --all --onlyvisible --pid "$window" --name '^Kurvix' >/dev/null ||
  fail "the window of the installed kurvix did not show"
kill "$window"
wait "$window" || true

echo "== purge"
scripts/as-root.sh apt-get purge -y kurvix
installed_by_us=false
is_installed && fail "kurvix is still installed after apt-get purge"
left=0
while read -r path; do
  if [ "$path" = /. ] || [ ! -e "$path" ]; then
    continue
  fi
  # A folder stays only when another package owns it too.
  if [ -d "$path" ] && dpkg -S "$path" >/dev/null 2>&1; then
    continue
  fi
  echo "package-check: $path is left after purging kurvix" >&2
  left=1
done <"$work/files"
[ "$left" -eq 0 ] || fail "purging kurvix left files behind"
echo "package-check: $deb passed"
