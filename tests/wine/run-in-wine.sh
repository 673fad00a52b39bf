#!/usr/bin/env bash
# Runs a Windows program in the Wine session of a build folder (see session.sh):
#   run-in-wine.sh BUILD_DIR PROGRAM.exe [ARGS...]
# With ORVELLE_WINE_CODE_PAGE set, the program and every program it starts run in that ANSI
# code page: Wine takes it from the locale in LANG and LC_ALL, so a locale of that code page
# goes there, for wine alone (this machine need not have the locale, and the shell would only
# complain that it has not). Only the code pages below have one here.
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
case ${ORVELLE_WINE_CODE_PAGE:-} in
  "") exec wine "$@" ;;
  932) locale=ja_JP.UTF-8 ;;
  1252) locale=en_US.UTF-8 ;;
  *) echo "run-in-wine.sh: no locale known for code page $ORVELLE_WINE_CODE_PAGE" >&2; exit 2 ;;
esac
exec env LANG=$locale LC_ALL=$locale wine "$@"
