#!/usr/bin/env bash
# What the host prints to the terminal, run as a person runs it:
#   - normal play on stdout, the stand-in calls among it (the home's
#     more-games and privacy buttons), and nothing on stderr;
#   - the engine's failure lines on stderr without KG_LOG_STDERR (an empty
#     asset folder: the home's layout is missing).
#
#   terminal-test.sh KITCHEN_GAME WORK_DIR SCRIPT
set -euo pipefail
game=$1 dir=$2 script=$3
rm -rf "$dir"
mkdir -p "$dir/no-assets"
cd "$dir"
unset KG_LOG_STDERR
# The sanitizer build's leak checker lists its suppressions on stderr; a leak itself still shows.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
fail() {
  echo "FAILED: $*"
  for f in *.out *.err; do echo "--- $f"; head -c 2000 "$f"; done
  exit 1
}

"$game" --headless --data data --shots shots --script "$script" > play.out 2> play.err || fail "the play"
grep -qxF 'java: MoreGamesJni.show(1,{})@main' play.out || fail "more games printed nothing"
grep -qxF 'java: the browser opens https://www.kitchengames.example/privacy-policy.html' play.out ||
  fail "the privacy page printed nothing"
[ ! -s play.err ] || fail "normal play wrote to stderr"

"$game" --headless --data data --shots shots --assets no-assets --script "$script" > broken.out 2> broken.err ||
  fail "the play without assets"
grep -qxF 'LayoutLoader: load failed: home.csb' broken.err || fail "the missing layout was not on stderr"
grep -q 'LayoutLoader' broken.out && fail "a failure line on stdout"
echo "terminal test: ok"
