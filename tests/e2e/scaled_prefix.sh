#!/usr/bin/env bash
# Makes or stops a second Wine prefix in the Windows build folder whose desktop runs at
# another scale, for the tests that run Orvelle there: wineprefix-dpi<DPI>, with
# HKCU\Control Panel\Desktop\LogPixels set to DPI (144 is 150 %). Wine reads the value when a
# program starts, so the tests that share the build's own prefix never see it. Made once per
# build folder, like that prefix; its wineserver runs from setup until cleanup, on the same
# display (tests/wine/session.sh).
#   scaled_prefix.sh setup|cleanup WIN_BUILD_DIR DPI
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"
action=${1:?setup or cleanup}
build=$(cd "${2:?Windows build folder}" && pwd)
dpi=${3:?DPI}
# shellcheck disable=SC1090
source "$build/wine-session.env"
wine_build_environment "$build" "$build/wineprefix-dpi$dpi"

cleanup() {
  wineserver -k >/dev/null 2>&1 || true
}

setup() {
  cleanup
  boot_test_prefix "$build/wineboot-dpi$dpi.log"
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
  # After LogPixels: the desktop's process, too, takes the scale as it starts.
  hold_desktop "$build" "$build/desktop-dpi$dpi.log"
  echo "Wine prefix at $dpi DPI: $WINEPREFIX"
}

case $action in
  setup) setup ;;
  cleanup) cleanup ;;
  *) echo "usage: $0 setup|cleanup WIN_BUILD_DIR DPI" >&2; exit 2 ;;
esac
