#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package and checks it as a user's machine meets it: lintian,
# the AppStream and desktop-entry validators, then installs it with apt-get,
# runs the installed kurvix-trace and opens the installed window from its
# desktop entry in a private X server, and last purges the package and checks
# that none of its files is left.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly id=org.example.kurvix
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

installed_by_us=false
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  if $installed_by_us; then
    "${as_root[@]}" apt-get purge -y kurvix >/dev/null || true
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

scripts/package.sh
debs=(build/kurvix_*.deb)
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)

echo "== lintian $deb"
lintian --fail-on error,warning "$deb"

echo "== validators"
dpkg-deb -x "$deb" "$work/tree"
appstreamcli validate --no-net --pedantic "$work/tree/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net --pedantic "$work/tree"
desktop-file-validate "$work/tree/usr/share/applications/$id.desktop"

echo "== install"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "./$deb"
installed_by_us=true
dpkg -L kurvix >"$work/files"

echo "== installed kurvix-trace"
check [ "$(/usr/bin/kurvix-trace --version)" = "kurvix-trace $version" ]
check [ "$(env -u DISPLAY /usr/bin/kurvix --version)" = "kurvix $version" ]
parabola='click N7\nset Edit1 0.3\nset Edit2 -3\nset Edit3 2\nclick Button1\n'
printf '%b' "$parabola" | /usr/bin/kurvix-trace >"$work/installed.trace"
printf '%b' "$parabola" | build/tools/kurvix-trace >"$work/built.trace"
check [ "$(wc -l <"$work/installed.trace")" -eq 601 ]
check cmp "$work/installed.trace" "$work/built.trace"

echo "== installed desktop entry and icon"
entry=/usr/share/applications/$id.desktop
read -r command arguments <<<"$(sed -n 's/^Exec=//p' "$entry")"
check [ -z "$arguments" ]
check [ "$(command -v "$command")" = /usr/bin/kurvix ]
icon=$(sed -n 's/^Icon=//p' "$entry")
check [ "$icon" = "$id" ]
for picture in scalable/apps/$icon.svg 48x48/apps/$icon.png 256x256/apps/$icon.png; do
  check [ -s "/usr/share/icons/hicolor/$picture" ]
done

echo "== installed kurvix, opened from its desktop entry, under Xvfb"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
read -r number <"$work/display" || fail "Xvfb did not start"
DISPLAY=":$number" "$command" &
window=$!
pids+=("$window")
DISPLAY=":$number" timeout 30 xdotool search --sync --all --onlyvisible --pid "$window" --name '^Kurvix' >/dev/null ||
  fail "the window of the installed kurvix did not show"
kill "$window"
wait "$window" || true

echo "== purge"
"${as_root[@]}" apt-get purge -y kurvix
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
