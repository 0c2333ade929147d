#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# shellcheck source-path=SCRIPTDIR
# Plays the demonstration and a few hundred random sessions through two
# kurvix-trace binaries and fails at the first session whose standard output,
# standard error or exit status differ. A change to the runner or the commands
# must print the same bytes as the binary built before it.
#
# A binary whose name ends in .exe is the Windows build, run under wine64 (in
# WINEPREFIX, ~/.wine by default): it must print the same bytes as the Linux
# one, line ends included.
#
#   scripts/compare-trace.sh OLD_BINARY NEW_BINARY [SESSIONS] [SEED]
set -euo pipefail
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

if [ $# -lt 2 ]; then
  echo "usage: $0 OLD_BINARY NEW_BINARY [SESSIONS] [SEED]" >&2
  exit 64
fi
old=$1
new=$2
sessions=${3:-300}
RANDOM=${4:-11}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

items=(N1 N2 N3 N4 N5 N6 N7 N8 N9 N10 N11 N12 N13 N14 N15 N16 N17 N18 N19 N20 B1 sin1 cos1 tan1
       Button1 Button2 Button3)
kinds=(N4 N7 N8 sin1 cos1 tan1 N13 N14 N15 N17 N18)
texts=("" "0" "-0" "1" "-3" "0.3" "2" "-16" "25" "0.1666666667" "-1.5" "1e400" "1e-400" "1E3"
       " 12 " "+4." ".5" "abc" "1,5" "1.2.3" "\$FF" "0x10" "-\$FFFFFFFF" "2147483648" "-2147483648"
       "1e" "--1" "a\\b\"c" "5 6" "1e308" "-1e-320" "100000")
bad_lines=("frobnicate" "click N99" "set Label1 x" "size 10" "size -1 5" "size 12 abc" "state now")

pick() { local -n list=$1; printf '%s' "${list[RANDOM % ${#list[@]}]}"; }

number_text() {
  case $((RANDOM % 3)) in
    0) pick texts ;;
    1) printf '%d' $((RANDOM % 41 - 20)) ;;
    2) printf '%d.%d' $((RANDOM % 7 - 3)) $((RANDOM % 1000)) ;;
  esac
}

# One random action, the demonstration and blanking rarely (they print over
# half a million lines).
action() {
  case $((RANDOM % 20)) in
    0) printf 'size %d %d\n' $((RANDOM % 1300)) $((RANDOM % 1300)) ;;
    1) printf 'state\n' ;;
    2) printf '# a comment\n\n' ;;
    3) printf 'click N19\nset Edit1 %s\nclick Button1\n' "$(number_text)" ;;
    4) [ $((RANDOM % 8)) -eq 0 ] && printf 'click N20\n' || printf 'click %s\n' "$(pick kinds)" ;;
    5) [ $((RANDOM % 3)) -eq 0 ] && printf 'click N5\n' || printf 'click N3\n' ;;
    6 | 7 | 8) printf 'click %s\n' "$(pick kinds)" ;;
    9 | 10 | 11 | 12) printf 'set Edit%d %s\n' $((RANDOM % 4 + 1)) "$(number_text)" ;;
    13 | 14 | 15 | 16) printf 'click Button1\n' ;;
    *) printf 'click %s\n' "$(pick items)" ;;
  esac
}

session() {
  local length=$((RANDOM % 25 + 3))
  for ((line = 0; line < length; ++line)); do
    action
  done
  [ $((RANDOM % 10)) -eq 0 ] && pick bad_lines && printf '\nclick N4\n'
  return 0
}

if [[ $old == *.exe || $new == *.exe ]]; then
  export WINEDEBUG=-all
  # One wine server for every session, so that each starts at once.
  "$wineserver" -p
  trap 'rm -rf "$work"; "$wineserver" -k 2>/dev/null || true' EXIT
fi

run() {  # binary
  if [[ $1 == *.exe ]]; then
    "$wine64" "$1"
  else
    "$1"
  fi
}

play() {  # binary script tag
  local status=0
  run "$1" <"$2" >"$work/$3.out" 2>"$work/$3.err" || status=$?
  echo "$status" >"$work/$3.status"
}

same() {  # script
  play "$old" "$1" old
  play "$new" "$1" new
  for part in out err status; do
    cmp -s "$work/old.$part" "$work/new.$part" || return 1
  done
}

printf 'click N20\n' >"$work/script"
same "$work/script" || { echo "the demonstration differs" >&2; exit 1; }
lines=$(wc -l <"$work/new.out")

for ((n = 1; n <= sessions; ++n)); do
  session >"$work/script"
  if ! same "$work/script"; then
    cp "$work/script" differing-session.txt
    echo "session $n differs; its script is in differing-session.txt" >&2
    exit 1
  fi
  lines=$((lines + $(wc -l <"$work/new.out")))
done
echo "same output on the demonstration and $sessions random sessions ($lines lines in all)"
