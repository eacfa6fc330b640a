#!/bin/bash
# The layer check passes on the tree, and fails naming the fault on a copy
# with an include against the order, a circle of files, a folder the order
# does not place, or an include of a file that is not there.
#   layers_test.sh SOURCE_DIR TMP_DIR
set -u
source=$1 tmp=$2/layers
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check=$source/scripts/layers.py

python3 "$check" --src "$source/src" || fail "the tree breaks the layer order"

# expect_fault NAME MESSAGE FILE LINE [FILE LINE ...]: LINE added to FILE.
expect_fault() {
  local name=$1 message=$2 out
  shift 2
  rm -rf "$tmp" && mkdir -p "$tmp" && cp -r "$source/src" "$tmp/src"
  while [ $# -gt 0 ]; do
    mkdir -p "$(dirname "$tmp/src/$1")"
    printf '%s\n' "$2" >>"$tmp/src/$1"
    shift 2
  done
  if out=$(python3 "$check" --src "$tmp/src" 2>&1); then
    fail "$name: the check passed"
  elif ! grep -qF "$message" <<<"$out"; then
    fail "$name: the check did not say \"$message\":"
    echo "$out"
  fi
}
expect_fault "the kernel including the game" \
  'ui includes "game/game_state.h" of game, a layer above it' ui/graph.cpp '#include "game/game_state.h"'
expect_fault "the position including the rules" \
  'position includes "rules/tie.h" of rules, a layer above it' position/board.h '#include "rules/tie.h"'
expect_fault "a circle of two files" \
  'files include each other in a circle: rules/captures -> rules/tie' \
  rules/tie.h '#include "rules/captures.h"' rules/captures.h '#include "rules/tie.h"'
expect_fault "a folder without a place" \
  "folder 'extras' has no place in the layer order" extras/extra.h '// nothing'
expect_fault "an include of a file that is not there" \
  'includes "ui/missing.h", which is not in src/' game/click.cpp '#include "ui/missing.h"'

[ "$failures" -eq 0 ] && echo "layers: all checks passed"
exit $((failures > 0))
