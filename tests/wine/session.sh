#!/usr/bin/env bash
# Starts or stops the private Wine session of a build folder: an Xvfb display of its own,
# a Wine prefix inside the build folder (made once, then reused) and one wineserver kept
# alive for the whole run, so that each Windows program starts in a fraction of a second,
# with its desktop up throughout (hold_desktop in scripts/lib.sh).
#   session.sh start BUILD_DIR     writes BUILD_DIR/wine-session.env
#   session.sh stop BUILD_DIR      ends the wineserver and the display again
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"
action=${1:?start or stop}
build=$(cd "${2:?build folder}" && pwd)
envfile=$build/wine-session.env

stop() {
  [ -f "$envfile" ] || return 0
  # shellcheck disable=SC1090
  source "$envfile"
  wine_build_environment "$build" "$build/wineprefix"
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  rm -f "$envfile"
}

start() {
  stop
  wine_build_environment "$build" "$build/wineprefix"
  start_xvfb "$build/xvfb.log"
  printf 'XVFB_PID=%s\nexport DISPLAY=%s\n' "$xvfb_pid" "$DISPLAY" >"$envfile"
  boot_test_prefix "$build/wineboot.log"
  # For the tests that ask for another code page (see run-in-wine.sh).
  make_wine_locales "$build/locales"
  # A program of the build: scripts/run.sh and bench.sh build only their own.
  cmake --build "$build" --target desktop_holder >/dev/null
  hold_desktop "$build" "$build/desktop.log"
  echo "Wine session up: display $DISPLAY, prefix $WINEPREFIX"
}

case $action in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop BUILD_DIR" >&2; exit 2 ;;
esac
