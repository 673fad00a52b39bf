#!/usr/bin/env bash
# Makes or removes the drives of the hostile-file and save-fault tests, shown to the Windows
# build's Wine prefix:
#   Q:  a folder the tests take away while the drive stays mapped: a drive that has gone
#   W:  a small memory disk, holding W:\immutable.txt, which not even root may replace
#   V:  the same disk seen read-only
# Mounting needs root (the tests run as root, for whom file permissions stop nothing); without
# it there are no drives and the tests that need them skip.
#   fault_drives.sh setup|cleanup WIN_BUILD_DIR
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"
action=${1:?setup or cleanup}
build=$(cd "${2:?Windows build folder}" && pwd)
devices=$build/wineprefix/dosdevices
drives=$build/fault-drives
disk=$drives/disk
read_only=$drives/read-only

cleanup() {
  for letter in q v w; do
    if [ -L "$devices/$letter:" ] && [[ "$(readlink "$devices/$letter:")" == "$drives"/* ]]; then
      rm -f "$devices/$letter:"
    fi
  done
  if mountpoint -q "$read_only" 2>/dev/null; then umount "$read_only"; fi
  if mountpoint -q "$disk" 2>/dev/null; then
    chattr -i "$disk/immutable.txt" 2>/dev/null || true
    umount "$disk"
  fi
  rm -rf "$drives"
}

setup() {
  cleanup
  if [ "$(id -u)" != 0 ]; then
    echo "not root: no fault drives are made, and the tests that need them skip"
    return 0
  fi
  free_drives "$build" q v w || return 1
  mkdir -p "$drives/gone" "$disk" "$read_only"
  mount -t tmpfs -o size=4m,mode=0777 orvelle-fault-disk "$disk"
  mount --bind "$disk" "$read_only"
  mount -o remount,bind,ro "$read_only"
  printf 'C:\\old\\kept.mp3\r\n\r\n' >"$disk/immutable.txt"
  chattr +i "$disk/immutable.txt"
  ln -s "$drives/gone" "$devices/q:"
  ln -s "$disk" "$devices/w:"
  ln -s "$read_only" "$devices/v:"
  echo "fault drives: Q: $drives/gone, W: $disk, V: $read_only (read-only)"
}

case $action in
  setup) setup ;;
  cleanup) cleanup ;;
  *) echo "usage: $0 setup|cleanup WIN_BUILD_DIR" >&2; exit 2 ;;
esac
