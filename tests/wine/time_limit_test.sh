#!/usr/bin/env bash
# The record that tests/wine/time_limit.sh makes when a run passes its limit, through
# run-in-wine.sh as every test runs, with hanging_program.exe: a program that deadlocks, and
# one that ends but leaves a child that does, are recorded with the stack of the blocked
# thread, ended and failed; a program that ends in time gives its own status and no record,
# even one that shows a window while another program is on the desktop: the desktop's
# process, which would live on while that one does, is the session's, not the program's.
#   time_limit_test.sh WIN_BUILD_DIR HANGING_PROGRAM.exe     (in a running Wine session)
set -euo pipefail
build=$1 program=$2
here=$(dirname "$0")
limit=5
word=hang-$$-$SRANDOM  # on the command line of each process the hanging cases start
frame='WaitsForTheLockMainHolds\+0x[0-9a-f]+\(\) \[[^]]*hanging_program\.cpp:[0-9]+\]'
failures=0

fail() {
  echo "FAILED: $1" >&2
  failures=$((failures + 1))
}

# check NAME MODE ARGUMENT STATUS [PATTERN...]: runs the program so; run-in-wine.sh must end
# with STATUS and its stderr hold each PATTERN (grep -E). A run that passes its limit must
# leave nothing of it running; one that does not, no record.
check() {
  local name=$1 mode=$2 argument=$3 expected=$4 status=0 output pattern
  shift 4
  output=$(ORVELLE_WINE_LIMIT=$limit bash "$here/run-in-wine.sh" "$build" "$program" "$mode" \
    "$argument" 2>&1 >/dev/null) || status=$?
  echo "--- $name: status $status; its stderr:"
  echo "$output"
  [ "$status" -eq "$expected" ] || fail "$name: status $status, not $expected"
  for pattern in "$@"; do
    grep -Eq -- "$pattern" <<<"$output" || fail "$name: no line matches: $pattern"
  done
  if [ "$expected" -eq 124 ]; then
    if pgrep -f -- "$argument" >/dev/null; then
      fail "$name: still running after the record: $(pgrep -af -- "$argument")"
    fi
  elif grep -q 'time_limit.sh:' <<<"$output"; then
    fail "$name: recorded, though it ended in time"
  fi
}

check "a program that deadlocks" deadlocks "$word" 124 \
  "the program still ran after $limit s" "hanging_program.exe deadlocks $word" "$frame" \
  'HoldsTheLockAndJoinsTheWorker\+0x'
check "a program whose child deadlocks" leaves-a-child "$word-child" 124 \
  "the program ended with status 0, but what it started still ran after $limit s" \
  "hanging_program.exe\"? deadlocks $word-child" "$frame"
check "a program that ends in time" ends 3 3

# Another program, outside any run, on the desktop before the program asks for the desktop's
# window and after it has ended, as tests that run side by side are.
fifo=$(mktemp -u)
mkfifo "$fifo"
bash "$here/run-in-wine.sh" "$build" "$program" keeps-the-desktop-busy "$word-beside" \
  </dev/null >"$fifo" 2>/dev/null &
beside=$!
said=""
read -r -t 60 said <"$fifo" || true
rm -f "$fifo"
if [ "${said%$'\r'}" = "on the desktop" ]; then
  check "a program that shows a window beside another" shows-a-window "$word-window" 0
else
  fail "the program beside did not come onto the desktop"
fi
kill "$beside" 2>/dev/null || true

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "every case as it should be"
