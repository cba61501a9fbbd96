#!/usr/bin/env bash
# Builds the game and runs it in a window, or headless with screenshots in
# out/screens when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
host=build/release/desktop/kitchen_game
if [ ! -x "$host" ]; then
  echo "the desktop host is not built yet"
  exit 0
fi
if [ -n "${DISPLAY:-}" ] && [ "${1:-}" != "--headless" ]; then
  exec "$host" "$@"
fi
mkdir -p out/screens
exec "$host" --headless --shots out/screens "$@"
