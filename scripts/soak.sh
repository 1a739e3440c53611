#!/usr/bin/env bash
# Runs the tests that are too long for scripts/test.sh: those of the suites named DISABLED_...Soak.
# `scripts/soak.sh sanitize` does so under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
scripts/build.sh "$preset"
"build/$preset/bin/mergeyard-tests" --gtest_also_run_disabled_tests --gtest_filter='DISABLED_*Soak.*'
