#!/usr/bin/env bash
# The game in its real window, the way a person plays it: a virtual X server
# of its own (Xvfb), the mouse and keys sent through XTest (xdotool), the
# window's pixels dumped (xwd) and compared with the frames the headless
# renderer draws for the same moments.
#
#   window-test.sh KITCHEN_GAME FRAME_DIFF WORK_DIR
#
# The frame is 480x320, half the 960x640 design, so a design point (x, y)
# is the window pixel (x/2, 160 - y/2) of the unresized window.
set -euo pipefail
game=$1 diff=$2 dir=$3
rm -rf "$dir"
mkdir -p "$dir"
cd "$dir"

step() { echo "-- $*"; }
fail() {
  echo "FAILED: $*"
  echo "--- the game's output:"
  tail -n 30 game.log || true
  exit 1
}
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

# The headless frames of the same play: the home, the first pancake step after
# a tap on play, the start-over question after the back key.
cat > play.txt <<'SCRIPT'
wait 3
shot home
tap 480 170
wait 6
shot step1
back
wait 1.5
shot dialog
SCRIPT
step "headless frames"
"$game" --headless --frame-size 480x320 --data data-headless --shots expected --script play.txt > headless.log 2>&1 ||
  { cat headless.log; fail "the headless run"; }

step "a virtual X server"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> display.txt > xvfb.log 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s display.txt ] && break; sleep 0.05; done
[ -s display.txt ] || fail "Xvfb did not start: $(cat xvfb.log)"
export DISPLAY=":$(cat display.txt)"

step "the game in a window"
# Sound on, as a person has it, into SDL's dummy device.
SDL_AUDIODRIVER=dummy "$game" --frame-size 480x320 --data data-window > game.log 2>&1 &
pids+=($!)
window=$(timeout 30 xdotool search --sync --name "Kitchen game" | head -n 1) || fail "no window"
xdotool windowfocus --sync "$window"
root=$(xdotool search --maxdepth 0 --name "" | head -n 1)

grab() { xwd -id "$window" -silent -out "$1.xwd"; }
same() { "$diff" "$1.xwd" "$2" --at-most 3 || fail "$1 is not $2"; }
# Grabs until the window shows the frame (a loaded machine may be slow to get there).
await() {
  local until=$((SECONDS + $3))
  while grab "$1" && ! "$diff" "$1.xwd" "$2" --at-most 3 > /dev/null; do
    [ $SECONDS -lt $until ] || fail "$1 never showed $2 in $3 s"
    sleep 0.2
  done
  same "$1" "$2"
}
unlike() { "$diff" "$1.xwd" "$2" --more-than 50 || fail "$1 looks like $2"; }
# The home's play button pulses: grabs a moment apart differ unless the frames stopped.
moving() { "$diff" "$1.xwd" "$2.xwd" --more-than 0 > /dev/null || "$diff" "$1.xwd" "$3.xwd" --more-than 0; }
frozen() { "$diff" "$1.xwd" "$2.xwd" --at-most 0 && "$diff" "$1.xwd" "$3.xwd" --at-most 0; }

# Grabs until the window has shown the frame for three seconds on end (the
# start-up may put an ad's loading screen over the home a moment after it).
settled() {
  local until=$((SECONDS + $3)) since=""
  while [ $SECONDS -lt $until ]; do
    grab "$1"
    if "$diff" "$1.xwd" "$2" --at-most 3 > /dev/null; then
      since=${since:-$SECONDS}
      [ $((SECONDS - since)) -ge 3 ] && { same "$1" "$2"; return; }
    else
      since=""
    fi
    sleep 0.3
  done
  fail "$1 did not settle on $2 in $3 s"
}

step "the home"
settled home-1 expected/home.png 40
sleep 0.15; grab home-2; sleep 0.2; grab home-3
same home-1 expected/home.png
moving home-1 home-2 home-3 || fail "the home does not move"

step "focus out: the game goes to the background and its frames stop"
xdotool windowfocus --sync "$root"
sleep 0.5
grab away-1; sleep 0.15; grab away-2; sleep 0.2; grab away-3
frozen away-1 away-2 away-3 || fail "frames go on in the background"
same away-1 expected/home.png

step "focus in: back in the foreground, the ad loading screen, then the home again"
xdotool windowfocus --sync "$window"
sleep 0.5
grab back-1
unlike back-1 expected/home.png
await back-2 expected/home.png 15

step "a resized window shows the same frame, scaled"
# At the screen's corner, so all of it is on the screen the dump reads.
xdotool windowmove "$window" 0 0
xdotool windowsize "$window" 960 640
sleep 0.5
grab resized
"$diff" resized.xwd expected/home.png --at-most 100 | grep -q "(960x640)" || fail "the window was not resized"
same resized expected/home.png

step "a click on play starts the first pancake step"
# The play button's centre, design (480, 170), in the doubled window.
xdotool mousemove --window "$window" 480 470 mousedown 1
sleep 0.1
xdotool mouseup 1
await step1 expected/step1.png 20
unlike step1 expected/home.png

step "the back key asks to start over"
xdotool key --window "$window" Escape
await dialog expected/dialog.png 10
grep -q "desktop: no sound" game.log && fail "the window had no sound"
kill "${pids[1]}"
wait "${pids[1]}" 2> /dev/null || true
grep "window: " game.log || true
echo "window test: ok"
