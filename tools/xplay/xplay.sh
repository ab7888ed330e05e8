#!/bin/bash
# Plays the real program in a real window on a private X server, by mouse events as a player makes them: a new
# player's first level, the way home, the shop (once by a double click), a resize, minimising and restoring, the
# close button; then a start from that save, and from a later save the rankings scrolled by the wheel and by a
# drag, and the judge quiz. Each step is checked by what the game wrote (its analytics events, its log, its saves)
# or by what the window shows, never by a pause alone. Pictures go to OUT.
#
#   tools/xplay/xplay.sh BUILD [OUT]      e.g. tools/xplay/xplay.sh build/release
#
# Exits 77 when Xvfb, xdotool, ImageMagick or python3 is missing, so that ctest counts it skipped.
set -u
build=$(cd "${1:?usage: xplay.sh BUILD [OUT]}" && pwd) || exit 1
out=${2:-$build/xplay}
here=$(cd "$(dirname "$0")" && pwd)
game_bin=$build/bin/idiom-puzzle
playtest_bin=$build/bin/playtest

for tool in Xvfb xdotool import compare python3; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
# The real ImageMagick, whatever else answers to `convert` first.
magick=$(command -v convert-im6.q16 || command -v convert)
magick_compare=$(command -v compare-im6.q16 || command -v compare)
[ -x "$game_bin" ] && [ -x "$playtest_bin" ] || { echo "FAIL: no game in $build/bin"; exit 1; }

rm -rf "$out" && mkdir -p "$out" || exit 1
scratch=$(mktemp -d)
xvfb= game= data= win= log=
stop_game() { [ -n "$game" ] && kill -9 "$game" 2>/dev/null; wait "$game" 2>/dev/null; game=; }
trap 'stop_game; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
trap 'exit 1' INT TERM HUP
fail() {
  echo "FAIL: $*"
  [ -n "$win" ] && import -window "$win" "$out/failed.png" 2>/dev/null && echo "the window as it was: $out/failed.png"
  [ -n "$log" ] && { echo "--- the end of the game's log"; grep -v '^warning: {' "$log" | tail -15; }
  exit 1
}
step() { echo "-- $*"; }

# A server of its own, on the first display number from 60 that is free, so that runs side by side never meet.
for ((display_number = 60; display_number < 100; display_number++)); do
  [ -e /tmp/.X$display_number-lock ] && continue
  Xvfb :$display_number -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
  xvfb=$!
  # Ready once it answers: its socket comes before it serves, and a busy machine shows the gap.
  for _ in $(seq 300); do
    DISPLAY=:$display_number xdotool getdisplaygeometry >/dev/null 2>&1 && break
    kill -0 $xvfb 2>/dev/null || break
    sleep 0.1
  done
  kill -0 $xvfb 2>/dev/null && DISPLAY=:$display_number xdotool getdisplaygeometry >/dev/null 2>&1 && break
  kill "$xvfb" 2>/dev/null
  xvfb=
done
[ -n "$xvfb" ] || fail "Xvfb did not start: $(cat "$out/xvfb.log")"
export DISPLAY=:$display_number
export SDL_AUDIODRIVER=dummy
# A driver named from outside, such as the offscreen one of headless runs, would open no window here.
unset SDL_VIDEODRIVER

# --- Waiting for what the game writes

# await DESCRIPTION SECONDS COMMAND...: polls COMMAND until it succeeds.
await() {
  local what=$1 seconds=$2 deadline=$((SECONDS + $2))
  shift 2
  while [ $SECONDS -lt $deadline ]; do
    "$@" && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $what"
    sleep 0.1
  done
  fail "$what did not happen in $seconds s"
}
# Analytics events named $1 whose line holds every further text.
events() {
  local name=$1 lines
  shift
  lines=$(grep -F "\"event\":\"$name\"" "$data/analytics_events.jsonl" 2>/dev/null)
  for text in "$@"; do lines=$(grep -F -- "$text" <<<"$lines"); done
  grep -c . <<<"$lines"
}
more_events() { [ "$(events "$@")" -gt "$base" ]; }
logged() { grep -c -F -- "$1" "$log"; }
more_logged() { [ "$(logged "$1")" -gt "$base" ]; }

# --- The window

start_game() {
  data=$1 log=$out/$2.log
  "$game_bin" --data-dir "$data" >"$log" 2>&1 &
  game=$!
  await "a window" 60 find_window
  await "a picture in the window" 60 painted
}
find_window() { win=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -1) && [ -n "$win" ]; }
geometry() { eval "$(xdotool getwindowgeometry --shell "$win")"; }
# The picture keeps the phone's 640 by 1136 units, as large as the window allows and centred; world y is up.
to_window() {
  geometry
  awk -v x="$1" -v y="$2" -v w="$WIDTH" -v h="$HEIGHT" \
    'BEGIN { s = w / 640; if (h / 1136 < s) s = h / 1136; printf "%d %d\n", w / 2 + x * s, h / 2 - y * s }'
}
# A press, a short hold and a release, as a finger or a mouse makes them.
tap() {
  local px py
  read -r px py < <(to_window "$1" "$2")
  xdotool mousemove --window "$win" "$px" "$py" mousedown 1 sleep 0.08 mouseup 1
}
# A picture once the window has settled: two captures a moment apart that barely differ, or the last of a few
# seconds' tries where something keeps moving.
shot() {
  local deadline=$((SECONDS + 5)) differ
  import -window "$win" "$scratch/before.png" || fail "no picture of the window"
  while :; do
    sleep 0.3
    import -window "$win" "$out/$1.png" || fail "no picture of the window"
    differ=$("$magick_compare" -metric AE -fuzz 4% "$scratch/before.png" "$out/$1.png" null: 2>&1)
    [ "${differ%%.*}" -lt 2000 ] 2>/dev/null || [ $SECONDS -ge $deadline ] && return 0
    mv "$out/$1.png" "$scratch/before.png"
  done
}
# The mean colour of a small square around a world point, as "R G B".
colour_at() {
  local px py
  read -r px py < <(to_window "$1" "$2")
  import -window "$win" "$scratch/now.png" 2>/dev/null &&
    "$magick" "$scratch/now.png" -crop 12x12+$((px - 6))+$((py - 6)) +repage -scale '1x1!' -depth 8 \
      -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
brightness_at() { colour_at "$1" "$2" | awk '{ print $1 + $2 + $3 }'; }
# Something other than the margin's ink was drawn in the middle of the window.
painted() { local c; c=$(colour_at 0 0) && [ -n "$c" ] && [ "$c" != "58 46 42" ]; }
changed_from() { local now; now=$(brightness_at "$1" "$2") && [ $((now - $3)) -gt 60 -o $(($3 - now)) -gt 60 ]; }

# tap_until DESCRIPTION X Y COMMAND...: taps until COMMAND succeeds. A tap can fall while a window is still
# opening, when touch is held back; tapping again is safe only because nothing came of the earlier one.
tap_until() {
  local what=$1 x=$2 y=$3
  shift 3
  for _ in 1 2 3 4; do
    tap "$x" "$y"
    local deadline=$((SECONDS + 4))
    while [ $SECONDS -lt $deadline ]; do
      "$@" && return 0
      sleep 0.1
    done
  done
  fail "$what: tapping at $x $y brought nothing"
}

quit_game() {
  python3 "$here/close_window.py" "$win" || fail "cannot ask the window to close"
  for ((i = 0; i < 300; i++)); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game" 2>/dev/null && fail "the game did not end at its window's close button"
  wait "$game"
  local code=$?
  game= win=
  [ "$code" -eq 0 ] || fail "the game ended with $code at its window's close button"
  grep -q '^error: ' "$log" && fail "the game logged errors: $(grep '^error: ' "$log" | head -3)"
  return 0
}

# --- A new player

step "a new player's first start"
start_game "$scratch/new" first-start
base=0
await "the first level's start" 60 more_events special_level_start '"lvl":1}'
shot 01-first-level

# The first level: three candidates under the board, at fixed places; their order is the game's own. The
# guide lifts the one it asks for above its mask, so that is the brightest.
slots=(-98 -2 96)
# Below the characters, where a tile shows its face alone.
slot_y=-384
guided=
guide_up() {
  local light lights=() best=0
  guided=
  for x in "${slots[@]}"; do
    light=$(brightness_at "$x" $slot_y) || return 1
    lights+=("$light")
    [ "$light" -gt "$best" ] && best=$light guided=$x
  done
  for light in "${lights[@]}"; do [ "$light" -eq "$best" ] || [ $((best - light)) -gt 150 ] || return 1; done
}
await "the guide's pointing at a candidate" 60 guide_up
before=$(brightness_at "$guided" $slot_y)
tap_until "the guided candidate" "$guided" $slot_y changed_from "$guided" $slot_y "$before"
shot 02-guided-move

step "minimised in the middle of a level, then restored"
# Unmapped, as a window manager minimises a window; the game saves the level under way as it pauses.
saved_at=$(stat -c %.9Y "$data/prefsData.txt")
base=$(logged "pause second:")
xdotool windowunmap "$win"
await "the save on minimising" 20 sh -c "[ \"\$(stat -c %.9Y '$data/prefsData.txt')\" != '$saved_at' ]"
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
minimised_from=$(ticks)
sleep 2
minimised_ticks=$(($(ticks) - minimised_from))
xdotool windowmap "$win"
await "the resume on restoring" 30 more_logged "pause second:"
shown_from=$(ticks)
sleep 2
shown_ticks=$(($(ticks) - shown_from))
echo "   CPU ticks over 2 s: minimised $minimised_ticks, shown $shown_ticks"
[ "$minimised_ticks" -lt "$shown_ticks" ] || fail "the game worked as hard minimised ($minimised_ticks) as shown ($shown_ticks)"
shot 03-restored

# The two left fill the column; which goes first is found by trying, as a player would.
rest=()
for x in "${slots[@]}"; do [ "$x" != "$guided" ] && rest+=("$x"); done
column=(166 -6)
passed() { [ "$(events pass_round '"lvl":1,')" -gt 0 ]; }
fill() {
  local light
  light=$(brightness_at "$2" $slot_y)
  tap_until "the cell" 0 "$1" true
  tap_until "the candidate at $2" "$2" $slot_y changed_from "$2" $slot_y "$light"
}
fill "${column[0]}" "${rest[0]}"
fill "${column[1]}" "${rest[1]}"
for ((i = 0; i < 40; i++)); do passed && break; sleep 0.1; done
if ! passed; then
  shot 04-wrong-order
  for y in "${column[@]}"; do
    light=$(brightness_at 0 "$y")
    tap_until "taking back the cell at $y" 0 "$y" changed_from 0 "$y" "$light"
  done
  fill "${column[0]}" "${rest[1]}"
  fill "${column[1]}" "${rest[0]}"
fi
await "the first level passed" 20 passed
shot 05-level-complete

step "home, through the new player's guides"
base=0
tap_until "the home button" -141 -170 more_events click_page '"page":"surprise"'
shot 06-home
base=$(events guide '"guide_step":1')
tap_until "the fortune god" -1 -375 more_events guide '"guide_step":1'
shot 07-fortune-god
base=$(events click_page '"page":"surprise"')
tap_until "back from the fortune god" 0 -57 more_events click_page '"page":"surprise"'
base=$(events guide '"guide_step":2')
tap_until "the first promotion" 0 -375 more_events guide '"guide_step":2'
shot 08-promoted
base=$(events guide '"guide_step":3')
tap_until "the promotion's last tip" 156 -18 more_events guide '"guide_step":3'

step "the shop, by a double click"
shop=(257 124)
base=$(events click_page '"page":"shop"')
read -r px py < <(to_window "${shop[@]}")
# Tried again only while nothing came of it, as when the home still held touch back.
for _ in 1 2 3; do
  xdotool mousemove --window "$win" "$px" "$py" click --repeat 2 --delay 90 1
  deadline=$((SECONDS + 5))
  while [ $SECONDS -lt $deadline ] && ! more_events click_page '"page":"shop"'; do sleep 0.1; done
  more_events click_page '"page":"shop"' && break
done
await "the shop" 1 more_events click_page '"page":"shop"'
sleep 1 # a second opening would come within the double click's time
[ "$(events click_page '"page":"shop"')" -eq $((base + 1)) ] || fail "a double click opened the shop twice"
shot 09-shop
close_shop=(265 383)
light=$(brightness_at 0 300)
tap_until "the shop's close button" "${close_shop[@]}" changed_from 0 300 "$light"
shot 10-shop-closed

step "a wide window"
# Moved first, so that all of it stays on the screen and in the pictures.
xdotool windowmove "$win" 0 0
xdotool windowsize "$win" 1000 600
await "the wide picture" 10 sh -c "[ \"\$(xdotool getwindowgeometry --shell $win | grep WIDTH)\" = WIDTH=1000 ]"
await "the picture redrawn at the new size" 10 painted
shot 11-wide
base=$(events click_page '"page":"shop"')
tap_until "the shop in the wide window" "${shop[@]}" more_events click_page '"page":"shop"'
shot 12-wide-shop
light=$(brightness_at 0 300)
tap_until "the shop's close button in the wide window" "${close_shop[@]}" changed_from 0 300 "$light"
xdotool windowsize "$win" 400 710
await "the small picture" 10 sh -c "[ \"\$(xdotool getwindowgeometry --shell $win | grep HEIGHT)\" = HEIGHT=710 ]"
base=$(events click_page '"page":"shop"')
tap_until "the shop in a small window" "${shop[@]}" more_events click_page '"page":"shop"'
shot 13-small-shop

step "the close button"
quit_game

step "the next start, from that save"
start_game "$scratch/new" second-start
base=0
await "the home screen at level 2" 60 more_events login '"step":"display_scene"' '\"lvl\":2}'
shot 14-second-start
quit_game

# --- A player well on, for a mode
step "a later save"
printf 'wait 3\n' | "$playtest_bin" --data-dir "$scratch/later" --level 60 >"$out/later-save.log" 2>&1 ||
  fail "playtest could not make a later save: $(tail -3 "$out/later-save.log")"
start_game "$scratch/later" later-start
base=0
await "the home screen at level 60" 60 more_events login '"step":"display_scene"' '\"lvl\":60}'
# The day's notice, a teal card, comes up over the home screen of a player who has not seen it today.
notice_up() { colour_at -220 -50 | awk '{ exit !($1 < 80 && $2 > $1 + 40 && $3 > $1 + 50) }'; }
notice_gone() { ! notice_up; }
await "the day's notice" 60 notice_up
shot 15-notice
tap_until "the notice's close button" 284 457 notice_gone
step "the rankings, scrolled by the wheel and by a drag"
base=$(events click_page '"page":"rank"')
tap_until "the rankings" -257 76 more_events click_page '"page":"rank"'
shot 16-rankings
# The first row's medal; rows scrolled over it show their paper.
medal=(-220 288)
at_top=$(brightness_at "${medal[@]}")
read -r px py < <(to_window 0 -150)
xdotool mousemove --window "$win" "$px" "$py" click --repeat 5 --delay 80 5
await "the list scrolled by the wheel" 10 changed_from "${medal[@]}" "$at_top"
shot 17-rankings-wheeled
back_at_top() { local now; now=$(brightness_at "${medal[@]}") && [ $((now - at_top)) -lt 60 ] && [ $((at_top - now)) -lt 60 ]; }
read -r px from < <(to_window 0 200)
read -r px to < <(to_window 0 -250)
xdotool mousemove --window "$win" "$px" "$from" mousedown 1
for ((y = from; y <= to; y += 25)); do xdotool mousemove --window "$win" "$px" "$y" sleep 0.02; done
xdotool mouseup 1
await "the list dragged back to its top" 10 back_at_top
light=$(brightness_at "${medal[@]}")
tap_until "the rankings' close button" 281 506 changed_from "${medal[@]}" "$light"

step "the judge quiz"
base=$(events click_page '"page":"gameplay"')
tap_until "the modes' menu" -257 -176 more_events click_page '"page":"gameplay"'
shot 18-menu
base=$(events click_page '"page":"judge"')
tap_until "the judge quiz" 43 254 more_events click_page '"page":"judge"'
# Its reward preview comes first, a paper panel over the court; its button lies where the quiz's start does.
preview_up() { colour_at -220 -60 | awk '{ exit !($1 + $2 + $3 > 520 && $3 > 160) }'; }
preview_gone() { ! preview_up; }
await "the reward preview" 20 preview_up
tap_until "the reward preview's button" -3 -243 preview_gone
shot 19-judge
base=$(events judge '"step":"start"')
tap_until "the quiz's start" 1 -231 more_events judge '"step":"start"'
judge_state() { grep -F '"judge_state"' "$data/preferences.json"; }
dealt() { judge_state | grep -qF 'CurrentQuestions\":[{'; }
await "the quiz's questions" 10 dealt
state=$(judge_state)
answered() { [ "$(judge_state)" != "$state" ]; }
tap_until "an answer" -127 -86 answered
shot 20-judge-answered
base=$(logged "离开断案")
tap_until "the quiz's way back" -272 508 more_logged "离开断案"
shot 21-back-at-menu
quit_game
echo "1 passed, 0 failed"
