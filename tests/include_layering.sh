#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a file of a layer includes a folder its library does not link, or
# Qt below the window. What each folder may include is read from the build's
# own links: LAYERS (written by CMakeLists.txt) gives, per folder, the include
# roots its library sees, and each root holds a link named after a folder it
# exposes whole, or a folder of links to the single files it exposes. An
# include that climbs out of its folder with ".." counts as a wrong one.
#
#   tests/include_layering.sh SOURCE_TREE LAYERS
set -euo pipefail
cd "$1"
layers=$2

# What each folder's files may include: whole folders (ending in /) or single files.
declare -A allowed=()
while read -r folder roots; do
  entries=""
  for root in ${roots//;/ }; do
    [[ $root == */include-roots/* ]] || continue  # a library's own, not the project's
    for link in "$root"/*; do
      name=${link##*/}
      if [[ -L $link ]]; then
        entries+=" $name/"
      else
        for file in "$link"/*; do entries+=" $name/${file##*/}"; done
      fi
    done
  done
  allowed[$folder]=$entries
done <"$layers"
project_folders=" files plot input reading demo view form drawing app tools tests bench fuzz "

may_include() {  # folder path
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
  folder=${file%%/*}
  [[ -v allowed[$folder] ]] || continue  # not built here, so no links to read
  while IFS=: read -r line delimiter path; do
    top=${path%%/*}
    if [[ $path == *..* ]]; then
      reason="climbs out of its folder"
    elif [[ $path =~ ^Q && $folder != app ]]; then
      reason="includes Qt below the window"
    elif [[ $path != */* && $delimiter == '"' ]]; then
      # A bare name in quotes is first looked for in the including file's folder.
      may_include "$folder" "$(dirname "$file")/$path" && continue
      reason="includes a folder its library does not link"
    elif [[ $project_folders == *" $top "* ]]; then
      may_include "$folder" "$path" && continue
      reason="includes a folder its library does not link"
    else
      continue
    fi
    echo "$file:$line: $reason: $path"
    wrong=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" |
           sed -nE 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">].*/\1:\2:\3/p')
done < <(find files plot input reading demo form drawing app tools -name '*.h' -o -name '*.cpp' | sort)
exit $wrong
