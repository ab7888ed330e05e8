#!/usr/bin/env bash
# Fails when an include under ROOT/src points up (app, features, services, engine) or reaches past the engine, or
# when the stand-ins in ROOT/sandbox include the game's services or features.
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

# The stand-ins are outside the game. They may draw their own sheets and cards with the engine and the interface
# toolkit, but reach the game only as the real things would: over HTTP and the bridge's string calls.
cd .. && prefix= && forbid sandbox "(net|config|data|platform_bridge|$features|app|launcher)/"
exit $status
