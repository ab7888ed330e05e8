#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game, the local server, the tools, the tests, the fuzzers
# and the benchmarks, with the release build's flags. Fails on any finding. tools/tidy.sh [jobs] [file regex]
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in run-clang-tidy-19 jq; do
  command -v "$tool" >/dev/null || { echo "tools/tidy.sh needs clang-tidy-19 and jq: apt-get install clang-tidy-19 jq" >&2; exit 1; }
done

jobs=${1:-$(nproc)}
files=${2:-"^$PWD/(src|sandbox|tools|tests|fuzz|benchmarks)/"}
cmake --preset tidy >/dev/null
# Only the precompiled headers are built, by their own commands: reading them spares parsing the common headers
# for every file, and building them through ninja would build the libraries first.
jq -r '.[] | select(.file | endswith("cmake_pch.hxx.cxx")) | .command' build/tidy/compile_commands.json |
  (cd build/tidy && xargs -d '\n' -P "$jobs" -I{} sh -c {})
run-clang-tidy-19 -p build/tidy -j "$jobs" -quiet -warnings-as-errors='*' "$files"
