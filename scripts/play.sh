#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUORVEL_BENCHMARKS=OFF >/dev/null
cmake --build build/play -j"$(nproc)" --target quorvel
exec build/play/quorvel
