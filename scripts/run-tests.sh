#!/usr/bin/env bash
# Builds and runs every test twice: the release build (all labels) and the
# sanitizer build (all of them, the JVM-hosted ones too); then a short bounded run of
# each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
echo "== format =="
bash scripts/check-format.sh
for preset in release debug-asan; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "== fuzz =="
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz
