#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a document names, in backticks, a file or folder of the
# repository that is not there, so that a move or a merge that leaves a stale
# name in the documentation does not pass unseen. Prints each such name with
# its file and line.
#
# What counts as a name of the repository:
# - a span with a slash, such as `plot/real.h`, `man/zh_CN/man1/` or the glob
#   `app/window_system_*.cpp`, which must match at least one file or folder;
#   a glob such as `input/number_conversion.*` stands for the files of one idea;
# - a bare file name with a source file's extension, such as `Unit1.cpp`, which
#   must be the name of some file in the repository.
# Not names of the repository: spans with a blank (commands), what a build or
# a run makes (`build…/`, `~/…`, absolute paths, `$VARIABLE/…`), options and
# extensions alone (`-f`, `.png`), and names made of words that are not
# folders of the repository, such as the benchmark `canvas/blank/surface`, or
# with a placeholder in capitals, such as `plot/KIND/checked`.
#
#   tests/documented_paths.sh SOURCE_TREE [DOCUMENT...]
#     (the documents default to README.md and docs/*.md)
set -euo pipefail
cd "$1"
shift
if [ $# -eq 0 ]; then
  set -- README.md docs/*.md
fi

source_extensions='h|cpp|sh|cmake|md|json|nsi|in|txt|1|svg|xml|desktop'

# The inline code spans of a Markdown file, one a line: LINE<TAB>SPAN. Fenced
# blocks are skipped; a span that runs over a line break gets a blank there.
spans() {  # FILE
  awk '
    /^ *```/ { fenced = !fenced; next }
    fenced { next }
    {
      n = split($0, parts, "`")
      for (i = 1; i <= n; ++i) {
        if (i > 1) {
          if (open) { print start "\t" span; open = 0 }
          else { open = 1; span = ""; start = NR }
        }
        if (open) span = span (i > 1 ? "" : " ") parts[i]
      }
    }' "$1"
}

# Whether SPAN names something in the repository that this check looks for.
is_repository_name() {  # SPAN
  local span=$1 first component
  [[ $span =~ [[:space:]] || $span == *…* || $span == *://* ]] && return 1
  [[ $span =~ ^[~/$.-] ]] && return 1
  first=${span%%/*}
  [[ $first == build* ]] && return 1
  if [[ $span == */* ]]; then
    local IFS=/
    for component in $span; do
      [[ $component =~ ^[A-Z][A-Z_]+$ ]] && return 1
    done
    # A word that is no folder here and no file's name: not a path.
    [[ -e $first || $span =~ \.[A-Za-z0-9*]+$ || $span == */ ]]
  else
    [[ $span =~ \.($source_extensions)$ ]]
  fi
}

exists() {  # SPAN
  local span=$1 matches
  if [[ $span == */* ]]; then
    compgen -G "${span%/}" >/dev/null
  else
    matches=$(find . \( -name 'build*' -o -name 'obj-*' -o -name .git \) -prune -o -name "$span" -print -quit)
    [ -n "$matches" ]
  fi
}

status=0
for document in "$@"; do
  while IFS=$'\t' read -r line span; do
    if is_repository_name "$span" && ! exists "$span"; then
      echo "$document:$line: \`$span\` names nothing in the repository"
      status=1
    fi
  done < <(spans "$document")
done
exit $status
