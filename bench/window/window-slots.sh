#!/usr/bin/env bash
# The window's 60 Hz slots under a virtual X server of its own (Xvfb, its
# software GL showing each frame): the game in its real window at a frame
# size for some seconds, on its start-up and home screens or along a road
# watched with --road ROAD --monkey SEED@STEP, then closed (SDL hears SIGTERM
# as a quit, and the window prints its count). Goal at 2732x2048: at most 5 %
# of the slots dropped. The presentation's own share of a slot is
# BM_WindowPresentStillFrame of kg_bench (run under xvfb-run).
#
#   window-slots.sh KITCHEN_GAME WxH SECONDS [more options of the game]
set -euo pipefail
game=$1 size=$2 seconds=$3
shift 3
dir=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$dir"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3> "$dir/display" > "$dir/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
[ -s "$dir/display" ] || { echo "Xvfb did not start: $(cat "$dir/xvfb.log")"; exit 1; }

DISPLAY=":$(cat "$dir/display")" SDL_AUDIODRIVER=dummy "$game" --frame-size "$size" --data "$dir/data" --mute "$@" \
  > "$dir/game.out" 2> "$dir/game.err" &
game_pid=$!
pids+=($game_pid)
sleep "$seconds"
kill -TERM "$game_pid"
wait "$game_pid" || true
line=$(grep "^window: " "$dir/game.err") || { echo "no window count:"; tail -n 20 "$dir/game.err"; exit 1; }
echo "$line"
# "window: N frames in T s, D dropped"
read -r frames dropped < <(sed -E 's/^window: ([0-9]+) frames in .* s, ([0-9]+) dropped$/\1 \2/' <<< "$line")
awk -v f="$frames" -v d="$dropped" -v s="$size" \
  'BEGIN { printf "%s: %d of %d slots dropped (%.1f %%), goal at most 5 %%\n", s, d, f + d, 100 * d / (f + d) }'
