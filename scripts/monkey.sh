#!/usr/bin/env bash
# The monkey test over many seeds in parallel:
#   bash scripts/monkey.sh BUILD_DIR [RUNS] [EVENTS_PER_RUN] [FIRST_SEED] [SETTINGS]
# BUILD_DIR holds quorvel-monkey (a sanitizer build for CI). Prints the
# summed events and endings; fails naming every failing seed.
set -uo pipefail
build=${1:?usage: monkey.sh BUILD_DIR [RUNS] [EVENTS_PER_RUN] [FIRST_SEED] [SETTINGS]}
runs=${2:-400}
events=${3:-5000}
first=${4:-1}
# Options in force in every run, as quorvel-monkey --settings takes them.
settings=${5:-}
bin=$build/quorvel-monkey
if [ ! -x "$bin" ]; then
  echo "monkey.sh: no $bin" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

start=$(date +%s)
seq "$first" $((first + runs - 1)) | xargs -P "$(nproc)" -I{} \
  sh -c '"$1" --seed "$0" --events "$2" --settings "$4" >"$3/$0.out" 2>"$3/$0.err" || echo "$0" >"$3/$0.failed"' \
  {} "$bin" "$events" "$out" "$settings"
elapsed=$(($(date +%s) - start))

cat "$out"/*.out | awk -v runs="$runs" -v secs="$elapsed" '
  function mark(name, value) { if (!(name in m)) m[name] = value
    for (j = 1; j <= length(value); j++) if (substr(value, j, 1) == "x")
      m[name] = substr(m[name], 1, j - 1) "x" substr(m[name], j + 1) }
  /^seed / { n++; gsub(",", ""); for (i = 3; i < NF; i++) {
             if ($i == "events") e += $(i + 1); if ($i == "five" && $(i + 1) != "pairs") f += $(i + 1)
             if ($i == "pairs") p += $(i + 1); if ($i == "tie") t += $(i + 1); if ($i == "quit") q += $(i + 1)
             if ($i == "sizes" || $i == "forks/captures" || $i == "music" || $i == "opponent") mark($i, $(i + 1)) } }
  END { printf "monkey: %d of %d runs, %d events, five %d, five pairs %d, tie %d, quit %d, %d s\n", n, runs, e, f, p, t, q, secs
        printf "monkey: seen sizes 9..19 %s, forks/captures %s, music off/on %s, opponent human/easy/medium/hard/expert %s\n",
          m["sizes"], m["forks/captures"], m["music"], m["opponent"] }'

failed=$(cat "$out"/*.failed 2>/dev/null | sort -n | head -n 10 | tr "\n" " ")
if [ -n "$failed" ]; then
  for s in $failed; do
    echo "monkey.sh: FAILED seed $s: $bin --seed $s --events $events" >&2
    cat "$out/$s.err" >&2
  done
  exit 1
fi
