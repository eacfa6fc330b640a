#!/bin/bash
# The golden traces of 50 monkey seeds: the frame and the tones at every
# wait of each run, as they were when recorded (tools/monkey.cpp --trace).
# With --record they are written anew, for a change that means to alter
# what the game shows or sounds.
#
#   bash check_monkey.sh QUORVEL_MONKEY TMPDIR [--record]
set -u
monkey=$1
tmp=$2
golden=$(cd "$(dirname "$0")" && pwd)/monkey
mkdir -p "$tmp"
work=$(mktemp -d "$tmp/golden_monkey.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$monkey" --seed 1 --runs 50 --events 2000 --trace "$work" >/dev/null || { echo "FAIL: the monkey failed"; exit 1; }
if [ "${3:-}" = --record ]; then
  rm -rf "$golden"
  mkdir -p "$golden"
  cp "$work"/*.trace "$golden"/
  echo "recorded $(ls "$golden" | wc -l) traces in $golden"
  exit 0
fi

failed=0
for want in "$golden"/seed-*.trace; do
  name=$(basename "$want")
  if [ ! -f "$work/$name" ]; then
    echo "FAIL: no trace $name from this run"
    failed=1
  elif ! cmp -s "$want" "$work/$name"; then
    line=$(cmp "$want" "$work/$name" | sed -n 's/.* line \([0-9]*\)$/\1/p')
    echo "FAIL: $name differs at the wait on line $line:"
    echo "  golden: $(sed -n "${line}p" "$want")"
    echo "  now:    $(sed -n "${line}p" "$work/$name")"
    failed=1
  fi
done
count=$(ls "$golden"/seed-*.trace 2>/dev/null | wc -l)
[ "$count" = 50 ] || { echo "FAIL: $count golden traces, not 50"; failed=1; }
[ "$failed" = 0 ] && echo "PASS: 50 runs, every wait as recorded"
exit "$failed"
