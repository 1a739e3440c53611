#!/usr/bin/env bash
# Builds everything and runs every test; needs no display. `scripts/test.sh sanitize` does so under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error
