#!/usr/bin/env bash
# Makes or removes the small disk of the full-disk save test: a 1 MiB tmpfs mounted in the
# Windows build folder and shown to that build's Wine prefix as drive R:, with a marker file
# by which the test knows it. Mounting needs root; without it there is no disk and the test
# skips.
#   full_disk.sh setup|cleanup WIN_BUILD_DIR
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"
action=${1:?setup or cleanup}
build=$(cd "${2:?Windows build folder}" && pwd)
mount_point=$build/small-disk
drive=$build/wineprefix/dosdevices/r:

cleanup() {
  if [ -L "$drive" ] && [ "$(readlink "$drive")" = "$mount_point" ]; then rm -f "$drive"; fi
  if mountpoint -q "$mount_point" 2>/dev/null; then umount "$mount_point"; fi
  if [ -d "$mount_point" ]; then rmdir "$mount_point"; fi
}

setup() {
  cleanup
  if [ "$(id -u)" != 0 ]; then
    echo "not root: no small disk is mounted, and the full-disk test skips"
    return 0
  fi
  free_drives "$build" r || return 1
  mkdir -p "$mount_point"
  mount -t tmpfs -o size=1m,mode=0777 orvelle-small-disk "$mount_point"
  touch "$mount_point/orvelle-small-disk"
  ln -s "$mount_point" "$drive"
  echo "small disk: $mount_point as drive R:"
}

case $action in
  setup) setup ;;
  cleanup) cleanup ;;
  *) echo "usage: $0 setup|cleanup WIN_BUILD_DIR" >&2; exit 2 ;;
esac
