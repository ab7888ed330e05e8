#!/bin/bash
# A short seeded monkey run: PLAYTEST ACTIONS SEED [--level N]. A trap's picture is kept in the build folder.
set -u
playtest=$1 actions=$2 seed=$3
shift 3
pictures=$(dirname "$playtest")/../monkey
mkdir -p "$pictures"
echo "monkey $actions $pictures" | "$playtest" --seed "$seed" "$@"
