#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over src/, tools/ and bench/, or over the files given.
# clang cannot read g++'s precompiled headers nor a few g++-only warning flags, so it works from a copy of the
# release compile database without them. TIDY_JOBS sets how many files are checked at once (6 by default).
set -euo pipefail
cd "$(dirname "$0")/.."

release=build/release
tidy=build/tidy
[ -f "$release/compile_commands.json" ] || scripts/build.sh release

# Each target's precompiled header becomes a plain header of the same name: build/tidy/pch/<target>.hxx.
mkdir -p "$tidy/pch"
find "$release" -name cmake_pch.hxx -path '*.dir/*' | while read -r header; do
  target=$(basename "$(dirname "$header")" .dir)
  cp "$header" "$tidy/pch/$target.hxx"
done
jq --arg pch "$PWD/$tidy/pch" '[.[]
    | select(.file | endswith("cmake_pch.hxx.cxx") | not)
    | .command |= (gsub(" -(Werror|Winvalid-pch|Wno-restrict|Wno-maybe-uninitialized)(?= )"; "")
                   | gsub("-include \\S*/(?<target>[^/ ]+)\\.dir/cmake_pch\\.hxx"; "-include \($pch)/\(.target).hxx"))]' \
  "$release/compile_commands.json" >"$tidy/compile_commands.json"

[ $# -gt 0 ] || set -- "$PWD/(src|tools|bench)/"
# The stack traces include libbacktrace's header, which lives among g++'s own; after clang's, so its win.
run-clang-tidy-14 -p "$tidy" -j "${TIDY_JOBS:-6}" -quiet -extra-arg=-idirafter"$(g++ -print-file-name=include)" "$@"
