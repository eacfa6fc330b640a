#!/bin/bash
# A request the display refuses does not end the program: it says so once
# on stderr and goes on (Xlib's own handler would exit with code 1), also
# when the refusal comes only as SDL closes its display at the end.
#
#   bash protocol_error_test.sh HELPER TMPDIR
set -u

helper=$1
tmp=$2
quorvel=$helper
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=display.sh
source "$here/display.sh"

start_display
# As for the game: under AddressSanitizer the leak check would report what
# D-Bus and the display libraries keep at exit; they are not ours.
out=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$helper" 2>&1)
code=$?
echo "$out"
[ "$code" = 0 ] || fail "the helper ended with code $code"
grep -q "^went on$" <<<"$out" || fail "the program did not go on after the refused request"
grep -q "^quorvel: the display refused a request (error 3, request 25), going on$" <<<"$out" ||
  fail "the refused request was not said"
echo PASS
