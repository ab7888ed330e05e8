#!/usr/bin/env bash
# Fails when an include under ROOT/src points up (app, features, services, engine) or reaches past the engine, or
# when the stand-ins in ROOT/sandbox include the game.
set -u
cd "$1/src" || exit 1

services='framework|ui_toolkit|net|config|data|platform_bridge'
features='puzzle|rewards|home|modes|cash_bag|tutorial'
platform='SDL|curl/|ft2build|freetype/|mpg123'
status=0
prefix=src/

# forbid FOLDERS PATTERN
forbid() {
  for folder in ${1//|/ }; do
    [ -d "$folder" ] && grep -rnE "^\s*#\s*include\s*[\"<]($2)" "$folder" | sed "s|^|$prefix|; s|\$|  <- not allowed here|" | grep . && status=1
  done
}

forbid engine "\.\./|($services|$features|app|sandbox)/"
forbid "$services" "\.\./|($features|app|sandbox)/|$platform"
forbid "$features" "\.\./|(app|sandbox)/|$platform"
forbid 'app|launcher' "$platform"

# The stand-ins are outside the game: they include nothing of it.
cd .. && prefix= && forbid sandbox "(engine|$services|$features|app|launcher)/"
exit $status
