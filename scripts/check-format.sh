#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the project's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
off=$(git ls-files -z '*.cpp' '*.h' |
  xargs -0 -n 16 -P "$(nproc)" sh -c 'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh)
if [ -n "$off" ]; then
  echo "these files differ from .clang-format (run clang-format -i on them):"
  echo "$off"
  exit 1
fi
