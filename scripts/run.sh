#!/usr/bin/env bash
# Builds Orvelle.exe and starts it under Wine, in the build folder's own Wine prefix: the x86
# build (build/win), or the x64 one (build/win64) with ORVELLE_ARCH=x64 or where this machine
# runs no 32-bit code. Without an X display it runs on a private virtual display instead and
# writes a screenshot of the window to build/orvelle-window.png.
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/lib.sh"
bash "$root/scripts/bootstrap.sh"
# After the bootstrap: whether 32-bit code runs is tried with Wine's own.
choose_windows_arch
build=$(windows_build_dir)
build_windows_target "$build" Orvelle
exe=$build/app/Orvelle.exe

wine_build_environment "$build" "$build/wineprefix"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  require_runnable_wine  # the private session below checks it as it boots the prefix
  echo "Starting $exe on display $DISPLAY"
  exec wine "$exe"
fi

echo "No X display: starting Orvelle on a private virtual display (Xvfb)."
start_wine_session "$build"
# shellcheck disable=SC1090
source "$build/wine-session.env"
# Wine's own desktop window draws the title bars that no window manager draws here. As large
# as the display: the first start centres the window on the monitor, which Wine takes to be
# the display.
wine explorer /desktop=Orvelle,1280x1024 "$exe" &
shot=$builds/orvelle-window.png
for _ in $(seq 1 40); do
  if xwininfo -name Orvelle >/dev/null 2>&1; then break; fi
  sleep 0.25
done
sleep 1  # let it paint
geometry=$(xwininfo -name Orvelle | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
  /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')
import -window root -crop "$geometry" +repage "$shot"
echo "Orvelle is running on the virtual display $DISPLAY; a screenshot of its window is in $shot"
echo "Press Enter to quit it."
read -r _ || true
