#!/usr/bin/env bash
# Builds everything and runs every test, then again under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs="$(nproc)"

# Warnings are errors here: a newcomer reads a warning as a fault.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR=ON >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"

# The browser page in headless Chromium.
QUORVEL_WERROR=ON bash scripts/web_test.sh

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON -DQUORVEL_WERROR=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

# A million and more random events against the whole game, under the
# sanitizers; a failing seed is printed for replay.
bash scripts/monkey.sh build/sanitize 400 5000
# And with every option that changes play on: Expert in Setup's level box,
# Help that shows, Back to the start, reduced motion, marks and numbers.
bash scripts/monkey.sh build/sanitize 100 3000 100001 \
  'levels = four\nhelp = shows\nback = to-start\nreduced-motion = yes\nstone-marks = yes\nmove-numbers = yes'

