#!/usr/bin/env bash
# Runs a Windows program in a build folder's Wine session for at most SECONDS, and within them
# waits for the Windows processes it started too: each holds the program's stderr open, and
# ctest counts a test done only when its output closes. Past the limit it writes to stderr
# what of the run still runs and the stack of each of its threads (winedbg), ends all of it
# and fails with 124. run-in-wine.sh runs its program so when ORVELLE_WINE_LIMIT is set, as it
# is for every test.
#   time_limit.sh SECONDS BUILD_DIR COMMAND...     (in the session's Wine environment)
set -euo pipefail
limit=$1 build=$2
shift 2

# The run's mark, in the program's environment. Wine starts each Windows process with the
# unix environment of the one that starts it: the mark is on every process of the run.
mark=ORVELLE_WINE_RUN=$$-$SRANDOM
env "$mark" "$@" <&0 &
program=$!
deadline=$((SECONDS + limit))
sleep "$limit" >/dev/null 2>&1 &  # holding none of the test's output
timer=$!
trap 'kill "$timer" 2>/dev/null || true' EXIT

# The unix ids of the processes of the run that still run.
marked() {
  grep -lsxzF "$mark" /proc/[0-9]*/environ | cut -d/ -f3 || true
}

# The stack of every thread of each Windows process of the run, as winedbg sees it.
stacks() {
  local lister=$build/tests/wine/run_processes.exe id threads image
  if [ ! -f "$lister" ]; then
    echo "(no stacks: $lister is not built)"
    return
  fi
  timeout 10 wine "$lister" "$mark" </dev/null | tr -d '\r' |
    while read -r id threads image; do
      echo "--- $image, Windows process $id, the stacks of its threads $threads in turn:"
      # shellcheck disable=SC2086  # one command for each thread
      { echo "attach $id"; printf 'bt %s\n' ${threads//,/ }; echo detach; } |
        timeout 15 winedbg 2>&1 | sed 's/^\(Wine-dbg>\)*//' || echo "(winedbg gave no more)"
    done
}

status=0
wait -n -p ended "$program" "$timer" || status=$?
if [ "$ended" = "$program" ]; then
  while left=$(marked) && [ -n "$left" ] && ((SECONDS < deadline)); do sleep 0.1; done
  [ -z "$left" ] && exit "$status"
  what="the program ended with status $status, but what it started still ran after $limit s"
else
  what="the program still ran after $limit s"
fi

{
  echo "time_limit.sh: $what. What of it runs, each thread's stack, then it is ended:"
  for pid in $(marked); do
    echo "  $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | sed 's/ *$//')"
  done
  stacks
} >&2
disown "$program" 2>/dev/null || true  # no word from the shell when it is ended
# A process may start another until the last of them is gone.
for _ in 1 2 3; do
  pids=$(marked)
  [ -n "$pids" ] || break
  # shellcheck disable=SC2086
  kill -KILL $pids 2>/dev/null || true
  sleep 0.2
done
echo "time_limit.sh: ended; the test fails." >&2
exit 124
