#!/usr/bin/env bash
# Builds everything and runs every test: the native tests of the playlist core and the
# Windows tests under Wine, in a private prefix on a private display.
#   test.sh          every test but the long endurance runs (labelled "slow")
#   test.sh --slow   those too
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/lib.sh"
jobs=$(nproc)
labels=(-LE slow)
case ${1:-} in
  "") ;;
  --slow) labels=() ;;
  *) echo "usage: $0 [--slow]" >&2; exit 2 ;;
esac

bash "$root/scripts/bootstrap.sh"

configure_native_build "$builds/native"
cmake --build "$builds/native" -j "$jobs"
configure_windows_build "$builds/win"
cmake --build "$builds/win" -j "$jobs"

start_wine_session "$builds/win"
ctest --test-dir "$builds/win" --output-on-failure --timeout 300 -j "$jobs" "${labels[@]}"
