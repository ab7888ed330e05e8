#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy, with the release build's flags, and fails on any finding.
#   tools/tidy.sh [jobs] [file regex]     the game, the local server, the tools, the tests, the fuzzers and the
#                                         benchmarks, or the files that match (about 15 CPU-seconds a file)
#   tools/tidy.sh --changed BASE [jobs]   the files changed since the branch left BASE, uncommitted changes included; a
#                                         changed header is checked through its own source, or else one file that includes it
#   --at-most N                           with --changed: checks the first N of them and says how many it left out
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in run-clang-tidy-19 jq; do
  command -v "$tool" >/dev/null || { echo "tools/tidy.sh needs clang-tidy-19 and jq: apt-get install clang-tidy-19 jq" >&2; exit 1; }
done

base='' at_most=''
while [[ ${1:-} == --* ]]; do
  case $1 in
    --changed) base=${2:?--changed needs a commit}; shift 2 ;;
    --at-most) at_most=${2:?--at-most needs a number}; shift 2 ;;
    *) echo "tools/tidy.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
jobs=${1:-$(nproc)}
folders=(src sandbox tools tests fuzz benchmarks)
cmake --preset tidy >/dev/null
db=build/tidy/compile_commands.json

# The sources that a change asks to check, relative to the top, each once.
changed_sources() {
  local sources
  sources=$(jq -r '.[].file' "$db" | sed "s|^$PWD/||")
  # From where the branch left BASE, so that what BASE gained meanwhile is not counted.
  git diff --name-only --diff-filter=d "$(git merge-base "$base" HEAD)" -- "${folders[@]}" | while read -r path; do
    case $path in
      *.cpp) grep -Fx "$path" <<<"$sources" || true ;;
      *.h)
        grep -Fx "${path%.h}.cpp" <<<"$sources" ||
          grep <<<"$sources" -E "^($(IFS='|'; echo "${folders[*]}"))/" | xargs grep -lE "#include \"([^\"]*/)?$(basename "$path")\"" |
          head -n 1 || true ;;
    esac
  done | awk '!seen[$0]++'
}

if [[ -n $base ]]; then
  mapfile -t files < <(changed_sources)
  if ((${#files[@]} == 0)); then
    echo "clang-tidy: no source or header changed since $base"
    exit 0
  fi
  if [[ -n $at_most ]] && ((${#files[@]} > at_most)); then
    echo "clang-tidy: checking the first $at_most of the ${#files[@]} files changed since $base (tools/tidy.sh --changed $base checks all)"
    files=("${files[@]:0:at_most}")
  fi
  patterns=()
  for file in "${files[@]}"; do patterns+=("^$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$PWD/$file")\$"); done
  # Only the precompiled headers that these files read.
  wanted=$(printf '%s\n' "${files[@]/#/$PWD/}" | jq -R . | jq -s .)
  pchs=$(jq --argjson wanted "$wanted" '[.[] | select(.file as $f | $wanted | index($f)) | .command |
    capture("-include-pch -Xclang (?<pch>[^ ]+)\\.pch").pch + ".cxx"] | unique' "$db")
else
  patterns=("${2:-"^$PWD/($(IFS='|'; echo "${folders[*]}"))/"}")
  pchs=null
fi

# The precompiled headers are built by their own commands: reading them spares parsing the common headers for every
# file, and building them through ninja would build the libraries first.
jq -r --argjson pchs "$pchs" '.[] | select(.file | endswith("cmake_pch.hxx.cxx")) |
  select($pchs == null or (.file as $f | $pchs | index($f))) | .command' "$db" |
  (cd build/tidy && xargs -d '\n' -P "$jobs" -I{} sh -c {})
run-clang-tidy-19 -p build/tidy -j "$jobs" -quiet -warnings-as-errors='*' "${patterns[@]}"
