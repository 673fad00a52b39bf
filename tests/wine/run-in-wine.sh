#!/usr/bin/env bash
# Runs a Windows program in the Wine session of a build folder (see session.sh):
#   run-in-wine.sh BUILD_DIR PROGRAM.exe [ARGS...]
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"
build=$(cd "${1:?build folder}" && pwd)
shift
envfile=$build/wine-session.env
if [ ! -f "$envfile" ]; then
  echo "No Wine session for $build: start one with tests/wine/session.sh start $build" >&2
  exit 1
fi
# shellcheck disable=SC1090
source "$envfile"
debug=${WINEDEBUG:--all}  # the caller's, for looking into a failing test
wine_environment "$build/wineprefix"
export WINEDEBUG=$debug
exec wine "$@"
