#!/usr/bin/env bash
# Builds the game and starts it with the given options.
set -euo pipefail
root=$(dirname "$0")/..
"$root/scripts/build.sh" release mergeyard
exec "$root/build/release/bin/mergeyard" "$@"
