#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
project=$(dirname "$0")
"$project/tools/build.sh" release >&2
exec "$project/build/release/bin/idiom-puzzle" "$@"
