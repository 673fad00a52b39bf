#!/usr/bin/env bash
# Runs a Windows program in the Wine session of a build folder (see session.sh):
#   run-in-wine.sh BUILD_DIR PROGRAM.exe [ARGS...]
# It runs in a UTF-8 locale, in which Wine names files in any script. With
# ORVELLE_WINE_CODE_PAGE set, the program and every program it starts run in that ANSI code
# page, through a locale of it that session.sh has made (see wine_locale in scripts/lib.sh);
# else in the usual 1252. With ORVELLE_WINE_DPI set, it runs in the build folder's prefix
# whose desktop has that DPI (wineprefix-dpi<DPI>, made by tests/e2e/scaled_prefix.sh).
# With ORVELLE_WINE_LIMIT set, as for every test, it runs for at most that many seconds, and
# records the stacks of what still runs then before it ends it (time_limit.sh).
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
wine_build_environment "$build" "$build/wineprefix${ORVELLE_WINE_DPI:+-dpi$ORVELLE_WINE_DPI}"
export WINEDEBUG=$debug
# Wine's menu builder off for the programs tested: the shortcuts the shell writes for recent
# documents would start it, to make entries of this machine's own desktop menus, and it could
# outlive a test. Not for the session's start: with it off there, the RPC service that COM
# between processes needs was not started, and every COM client waited for it.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
locale=$(wine_locale "${ORVELLE_WINE_CODE_PAGE:-}")
if [ -n "${ORVELLE_WINE_CODE_PAGE:-}" ]; then
  export LOCPATH=$build/locales  # where session.sh made it
fi
limited=()
if [ -n "${ORVELLE_WINE_LIMIT:-}" ]; then
  limited=(bash "$(dirname "$0")/time_limit.sh" "$ORVELLE_WINE_LIMIT" "$build")
fi
# For wine alone: the shell need not know the locale.
exec "${limited[@]}" env LANG="$locale" LC_ALL="$locale" wine "$@"
