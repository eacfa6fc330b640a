#!/usr/bin/env bash
# Fuzzes the game record's reader with clang's libFuzzer, from the seed
# records in tests/fuzz/corpus: the game's layers built by clang with the
# fuzzer's coverage and AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   bash scripts/fuzz.sh [RUNS | SECONDS s] [BUILD]
#
# RUNS inputs (default 20000), or SECONDS of fuzzing (say "300 s"); the
# build in BUILD (default build/fuzz). Ends with libFuzzer's figure; a
# crash leaves its input in BUILD/crashes and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
limit=(-runs=20000)
if [ $# -ge 2 ] && [ "$2" = s ]; then
  limit=(-max_total_time="$1")
  shift 2
elif [ $# -ge 1 ] && [[ $1 =~ ^[0-9]+$ ]]; then
  limit=(-runs="$1")
  shift
fi
build=${1:-build/fuzz}
command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed (scripts/deps.sh test installs it)"; exit 77; }

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DQUORVEL_GENERATORS_ONLY=ON -DQUORVEL_SANITIZE=OFF >/dev/null
cmake --build "$build" -j4 --target quorvel-fuzz-record >/dev/null
# The seeds stay as they are; what the fuzzer finds goes to its own folder.
mkdir -p "$build/corpus" "$build/crashes"
"$build/quorvel-fuzz-record" "${limit[@]}" -max_len=65536 -artifact_prefix="$build/crashes/" \
  -print_final_stats=1 "$build/corpus" tests/fuzz/corpus 2>&1 | tail -25
