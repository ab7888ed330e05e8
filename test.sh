#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test. Options go to ctest: try -R Tween.
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
