#!/bin/bash
# Installs the build into a fresh prefix and starts the installed game headless: it must run from there alone,
# loading its libraries, content and typeface from the prefix and nothing from the build, started as its desktop
# entry says.
set -u
build=$1
scratch=$(mktemp -d)
# A space in the prefix, as in many a chosen folder, must survive into the entry.
prefix="$scratch/opt games"
game=
trap '[ -n "$game" ] && kill -9 "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for file in bin/idiom-puzzle lib/libidiom-puzzle.so lib/libbootstrap.so share/applications/idiom-puzzle.desktop \
  share/icons/hicolor/256x256/apps/idiom-puzzle.png share/idiom-puzzle/content/AssetBundles/Android/versions.txt; do
  [ -s "$prefix/$file" ] || fail "$file was not installed"
done
fonts="$prefix/share/idiom-puzzle/fonts"
ls "$fonts"/*.[ot]tf >/dev/null 2>&1 || fail "no typeface was installed"
[ -s "$fonts/LICENCE" ] || fail "the typeface went without its licence"
for licence in soundfont poems GPL-3; do
  [ -s "$prefix/share/idiom-puzzle/licences/$licence" ] || fail "the licence $licence was not installed"
done
entry="$prefix/share/applications/idiom-puzzle.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
# The entry's Exec is a quoted command line, as a shell reads one.
eval "set -- $exec_line" || fail "the desktop entry's Exec does not read: $exec_line"
[ $# -eq 1 ] && [ "$1" = "$prefix/bin/idiom-puzzle" ] || fail "the desktop entry starts [$exec_line], not the installed program"
grep -qx "Icon=$prefix/share/icons/hicolor/256x256/apps/idiom-puzzle.png" "$entry" || fail "the desktop entry names no installed icon"
for binary in bin/idiom-puzzle lib/libidiom-puzzle.so; do
  paths=$(readelf -d "$prefix/$binary" | sed -n 's/.*R\(UN\)\?PATH.*\[\(.*\)\]/\2/p')
  [[ "$paths" == *'$ORIGIN'* ]] || fail "$binary finds its libraries through [$paths]"
  tr ':' '\n' <<<"$paths" | grep -q '^/' && fail "$binary looks in an absolute folder: $paths"
done

# As a menu starts it: elsewhere, with the prefix on no search path.
mkdir "$scratch/elsewhere" && cd "$scratch/elsewhere" || exit 1
env -u XDG_DATA_HOME HOME="$scratch" PATH=/usr/bin:/bin SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$@" --offline >output 2>&1 &
game=$!
data="$scratch/.local/share/idiom-puzzle"
for _ in $(seq 100); do
  grep -q "libidiom-puzzle.so" /proc/$game/maps 2>/dev/null && [ -f "$data/prefsData.txt" ] && break
  sleep 0.1
done
sleep 2
kill -0 $game 2>/dev/null || { cat output; fail "the installed game did not keep running"; }
# The path is the rest of the line after five fields, and may hold a space.
maps=$(awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' /proc/$game/maps | sort -u)
for library in libidiom-puzzle.so libbootstrap.so; do
  grep -qx "$prefix/lib/$library" <<<"$maps" || fail "$library was not loaded from the prefix"
done
# The game keeps its typeface open and reads it as glyphs are needed, so its open files show which one it draws with.
typefaces=$(for fd in /proc/$game/fd/*; do readlink "$fd"; done | grep -i '\.[ot]tf$' | sort -u)
grep -q "^$fonts/" <<<"$typefaces" || fail "the installed game did not open its own typeface: [$typefaces]"
grep -v "^$fonts/" <<<"$typefaces" && fail "the installed game opened a typeface from outside its prefix"
grep -q "^$build/" <<<"$maps" && fail "the installed game loaded from the build: $(grep "^$build/" <<<"$maps")"
[ -f "$data/prefsData.txt" ] || { cat output; fail "the installed game wrote no save in its default folder"; }
echo "1 passed, 0 failed"
