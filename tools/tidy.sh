#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game, the local server, the tools, the tests, the fuzzers
# and the benchmarks, with the release build's flags. Fails on any finding. tools/tidy.sh [jobs] [file regex]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${1:-$(nproc)}
files=${2:-"^$PWD/(src|sandbox|tools|tests|fuzz|benchmarks)/"}
cmake --preset tidy >/dev/null
# Only the precompiled headers are built: reading them spares parsing the common headers for every file.
mapfile -t headers < <(ninja -C build/tidy -t targets all | grep -o '^[^:]*cmake_pch\.hxx\.pch' | sort -u)
ninja -C build/tidy -j "$jobs" "${headers[@]}" >/dev/null
run-clang-tidy-19 -p build/tidy -j "$jobs" -quiet -warnings-as-errors='*' "$files"
