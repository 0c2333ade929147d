#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command as root: as it is for root, through sudo for a user who has
# it; otherwise says in one line what to run as root, and fails.
#
#   scripts/as-root.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [ "$(id -u)" -eq 0 ]; then
  exec "$@"
elif command -v sudo >/dev/null; then
  exec sudo "$@"
fi
printf -v command '%q ' "$@"
echo "Needs root and there is no sudo; run as root: ${command% }" >&2
exit 1
