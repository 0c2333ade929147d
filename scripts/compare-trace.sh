#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# shellcheck source-path=SCRIPTDIR
# Plays the demonstration, a fixed list of typed functions and a few hundred
# random sessions through two kurvix-trace binaries and fails at the first
# session whose standard output, standard error or exit status differ. A
# change to the runner or the commands must print the same bytes as the
# binary built before it.
#
# When only one of the binaries has the typed functions (作图 › 自定义函数,
# N21), the sessions leave them out and the Edit5 line that `state` prints
# last is not compared: the rest must still be the same bytes.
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
# Typed functions: the curriculum's, every function and operator, the edges
# of their arithmetic, and texts the grammar refuses.
typed_texts=("x^2" "1/x" "sqrt(x)" "ln(x)" "if(x<0, -x, x^2)" "(-8)^(1/3)" "cbrt(-8) + x" "Y = 2X" "1." "x²³"
             "a*sin(b*x+c*pi)+d" "a|x + b| + c" "|2x + 1| + |x + 1|" "||x|-1|" "|x^2 - 4|" "x + 1/x"
             "ln x" "ln(x) + 2x - 6" "2^x" "log(2, x)" "log(x, 2)" "lg(x)*10" "exp(x/3)" "e^x" "2e3x" "2ex"
             "tan(x)" "asin(x/10)" "acos(x/10)*3" "arctan(x)" "sgn(x) + floor(x/2) - ceil(x/3)" "abs(x) - 3"
             "if(-1 < x <= 2, x^2)" "if(x = 0, 5, x) " "if(x != 1, 1/(x-1))" "x^-1" "2^3^2 + x" "-x^2"
             "x^64" "x^65" "(-x)^0.5" "0^x" "x^0" "sin(x*1e20)" "cos(1e19*x)" "x*1e308*10" "1e400" "1e-400x"
             "（x＋1）×（x−1）÷4" "√(x)" "π·x" "x ≤ 1" "if(x ≥ 0, x)" "sin x" "2 3" "x2" "x^2 + (1" "√x"
             "log(x)" "sin(x" "#" "x__" "(((((((((((((((x)))))))))))))))" "y=" "" "   " "ax + by" "pix"
             "1,5x" "log(2; x)" "if(x<0; 1; 2)" "a+b+c+d" "d*x")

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
    9 | 10 | 11) printf 'set Edit%d %s\n' $((RANDOM % 4 + 1)) "$(number_text)" ;;
    12) typed_action ;;
    13 | 14 | 15 | 16) printf 'click Button1\n' ;;
    *) printf 'click %s\n' "$(pick items)" ;;
  esac
}

# With both binaries typed functions, one of theirs; otherwise a field's
# number.
typed_action() {
  if [ "$typed" != both ]; then
    printf 'set Edit%d %s\n' $((RANDOM % 4 + 1)) "$(number_text)"
    return
  fi
  case $((RANDOM % 4)) in
    0) printf 'click N21\n' ;;
    1) printf 'step Edit5 %d %d\n' $((RANDOM % 12)) $((RANDOM % 21 - 10)) ;;
    *) printf 'set Edit5 %s\n' "$(pick typed_texts)" ;;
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

knows_typed_functions() {  # binary
  printf 'click N21\n' | run "$1" >/dev/null 2>&1
}

typed=none
knows_typed_functions "$old" && typed=old
if knows_typed_functions "$new"; then
  [ "$typed" = old ] && typed=both || typed=new
fi

play() {  # binary script tag
  local status=0
  run "$1" <"$2" >"$work/$3.out" 2>"$work/$3.err" || status=$?
  echo "$status" >"$work/$3.status"
  if [ "$typed" = old ] || [ "$typed" = new ]; then
    grep -av '^control Edit5 ' "$work/$3.out" >"$work/$3.kept" || true
    mv "$work/$3.kept" "$work/$3.out"
  fi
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

# Each typed function plotted with a, b, c, d set, under both separators.
typed_cases=0
if [ "$typed" = both ]; then
  for text in "${typed_texts[@]}"; do
    for separator in . ','; do
      printf 'decimal-separator %s\nclick N21\nset Edit1 2\nset Edit2 -1\nset Edit3 0.5\nset Edit4 1\n' "$separator" \
        >"$work/script"
      printf 'set Edit5 %s\nclick Button1\nstep Edit5 1 1\nstate\n' "$text" >>"$work/script"
      if ! same "$work/script"; then
        cp "$work/script" differing-session.txt
        echo "the typed function '$text' differs; its script is in differing-session.txt" >&2
        exit 1
      fi
      lines=$((lines + $(wc -l <"$work/new.out")))
      typed_cases=$((typed_cases + 1))
    done
  done
fi

for ((n = 1; n <= sessions; ++n)); do
  session >"$work/script"
  if ! same "$work/script"; then
    cp "$work/script" differing-session.txt
    echo "session $n differs; its script is in differing-session.txt" >&2
    exit 1
  fi
  lines=$((lines + $(wc -l <"$work/new.out")))
done
echo "same output on the demonstration, $typed_cases typed functions and $sessions random sessions ($lines lines in all)"
