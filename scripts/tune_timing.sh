#!/bin/bash
# How long the desktop program's start tune lasts (written: 44 notes,
# 10 000 ms), from the tone starts in its trace, under a virtual display of
# its own. Several programs side by side, RUNS (default 3) runs each:
#
#   bash scripts/tune_timing.sh [QUORVEL ...]     (default build/test/quorvel)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
[ $# -gt 0 ] || set -- "$root/build/test/quorvel"
tmp=${TMPDIR:-/tmp}
work=$(mktemp -d "$tmp/tune_timing.XXXXXX")
# shellcheck source=../tests/desktop/display.sh
source "$root/tests/desktop/display.sh"
start_display

printf '%-40s %6s %12s %16s\n' program run "tune (ms)" "worst note (ms)"
for quorvel in "$@"; do
  for run in $(seq "$runs"); do
    start_game QUORVEL_TRACE=1 SDL_AUDIODRIVER=dummy
    play_the_tunes
    read -r tune worst <<<"$(start_tune_timing "$work/game.out")"
    name=$quorvel
    [ ${#name} -le 40 ] || name=...${name: -37}
    printf '%-40s %6s %12s %16s\n' "$name" "$run" "$tune" "${worst:-?}"
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=
  done
done
