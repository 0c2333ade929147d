#!/usr/bin/env bash
# shellcheck disable=SC2016 # the backticks are Markdown's
# SPDX-License-Identifier: MIT
# The check of the documents' names on a document made for it: it must report
# exactly the names on its lines that begin "Stale:", and fail.
#
#   tests/documented_paths_test.sh SOURCE_TREE
set -euo pipefail
tests=$1/tests
fixture=$tests/documented_paths_fixture.md
status=0
reported=$(bash "$tests/documented_paths.sh" "$1" "$fixture") || status=$?
[ "$status" -eq 1 ] || { echo "the check ended with status $status, not 1"; exit 1; }
expected=$(sed -n '/^Stale:/,/^$/p' "$fixture" | grep -o '`[^` ]*`' | tr -d '`')
found=$(sed -n 's/^[^`]*`\(.*\)` names nothing in the repository$/\1/p' <<<"$reported")
if [ "$found" != "$expected" ]; then
  echo "expected to be reported:"; echo "$expected"
  echo "reported:"; echo "$reported"
  exit 1
fi
echo "the check reports every stale name and nothing else"
