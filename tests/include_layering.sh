#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a file of a layer includes a layer above it. The layers, lowest
# first: files (beside plot, using nothing), plot, input, demo, form (the form
# core and the command line, which both programs read before anything else),
# drawing (the record of the work, undo and the drawing file), and on top,
# side by side, the Qt window (app/) and tools/. Nothing below the window
# includes Qt, and an include that climbs out of its folder with ".." counts
# as a wrong one.
#
#   tests/include_layering.sh [SOURCE_TREE]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# What each layer may include: whole folders (ending in /) or single files.
declare -A allowed=(
  [files]="files/"
  [plot]="plot/"
  [input]="plot/ input/"
  [demo]="plot/ input/ demo/"
  [form]="files/ plot/ input/ demo/ form/"
  [drawing]="files/ plot/ input/ demo/ form/ drawing/"
  [app]="files/ plot/ input/ demo/ form/ drawing/ app/"
  [tools]="files/ plot/ input/ demo/ form/ drawing/ tools/"
)
project_folders=" files plot input demo form drawing app tools tests bench fuzz "

layer_of() { echo "${1%%/*}"; }

may_include() {  # layer path
  local entry
  for entry in ${allowed[$1]}; do
    case $entry in
      */) [[ $2 == "$entry"* ]] && return 0 ;;
      *) [[ $2 == "$entry" ]] && return 0 ;;
    esac
  done
  return 1
}

wrong=0
while IFS= read -r file; do
  layer=$(layer_of "$file")
  while IFS=: read -r line delimiter path; do
    folder=${path%%/*}
    if [[ $path == *..* ]]; then
      reason="climbs out of its folder"
    elif [[ $path =~ ^Q && $layer != app ]]; then
      reason="includes Qt below the window"
    elif [[ $path != */* && $delimiter == '"' ]]; then
      # A bare name in quotes is first looked for in the including file's folder.
      may_include "$layer" "$(dirname "$file")/$path" && continue
      reason="includes a layer above its own"
    elif [[ $project_folders == *" $folder "* ]]; then
      may_include "$layer" "$path" && continue
      reason="includes a layer above its own"
    else
      continue
    fi
    echo "$file:$line: $reason: $path"
    wrong=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" |
           sed -nE 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">].*/\1:\2:\3/p')
done < <(find files plot input demo form drawing app tools -name '*.h' -o -name '*.cpp' | sort)
exit $wrong
