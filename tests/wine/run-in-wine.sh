#!/usr/bin/env bash
# Runs a Windows program in the Wine session of a build folder (see session.sh):
#   run-in-wine.sh BUILD_DIR PROGRAM.exe [ARGS...]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
shift
envfile=$build/wine-session.env
if [ ! -f "$envfile" ]; then
  echo "No Wine session for $build: start one with tests/wine/session.sh start $build" >&2
  exit 1
fi
# shellcheck disable=SC1090
source "$envfile"
export WINEPREFIX=$build/wineprefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
