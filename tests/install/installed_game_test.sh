#!/bin/bash
# Installs the build into a fresh prefix and starts the installed game headless: it must run from there alone,
# loading its libraries and content from the prefix and nothing from the build.
set -u
build=$1
prefix=$(mktemp -d)
game=
trap '[ -n "$game" ] && kill -9 "$game" 2>/dev/null; rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for file in bin/idiom-puzzle lib/libidiom-puzzle.so lib/libbootstrap.so share/applications/idiom-puzzle.desktop \
  share/icons/hicolor/256x256/apps/idiom-puzzle.png share/idiom-puzzle/content/AssetBundles/Android/versions.txt; do
  [ -s "$prefix/$file" ] || fail "$file was not installed"
done
grep -qx 'Exec=idiom-puzzle' "$prefix/share/applications/idiom-puzzle.desktop" || fail "the desktop entry starts no idiom-puzzle"
for binary in bin/idiom-puzzle lib/libidiom-puzzle.so; do
  paths=$(readelf -d "$prefix/$binary" | sed -n 's/.*R\(UN\)\?PATH.*\[\(.*\)\]/\2/p')
  [[ "$paths" == *'$ORIGIN'* ]] || fail "$binary finds its libraries through [$paths]"
  tr ':' '\n' <<<"$paths" | grep -q '^/' && fail "$binary looks in an absolute folder: $paths"
done

cd "$prefix" || exit 1
HOME="$prefix" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy bin/idiom-puzzle --data-dir data --offline >output 2>&1 &
game=$!
for _ in $(seq 100); do
  grep -q "libidiom-puzzle.so" /proc/$game/maps 2>/dev/null && [ -f data/prefsData.txt ] && break
  sleep 0.1
done
sleep 2
kill -0 $game 2>/dev/null || { cat output; fail "the installed game did not keep running"; }
maps=$(awk '{print $6}' /proc/$game/maps | sort -u)
for library in libidiom-puzzle.so libbootstrap.so; do
  grep -qx "$prefix/lib/$library" <<<"$maps" || fail "$library was not loaded from the prefix"
done
grep -q "^$build/" <<<"$maps" && fail "the installed game loaded from the build: $(grep "^$build/" <<<"$maps")"
[ -f data/prefsData.txt ] || { cat output; fail "the installed game wrote no save"; }
echo "1 passed, 0 failed"
