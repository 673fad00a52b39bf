#!/usr/bin/env bash
# Builds everything and runs every test: the native tests of the playlist core and the
# Windows tests under Wine, in a private prefix on a private display.
#   test.sh          every test but the long endurance runs (labelled "slow")
#   test.sh --slow   those too
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVELLE_BUILD:-$root/build}
jobs=$(nproc)
labels=(-LE slow)
case ${1:-} in
  "") ;;
  --slow) labels=() ;;
  *) echo "usage: $0 [--slow]" >&2; exit 2 ;;
esac

bash "$root/scripts/bootstrap.sh"

CC=clang CXX=clang++ cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build/native" -j "$jobs"
cmake -S "$root" -B "$build/win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/win" -j "$jobs"

trap 'bash "$root/tests/wine/session.sh" stop "$build/win"' EXIT
bash "$root/tests/wine/session.sh" start "$build/win"
ctest --test-dir "$build/win" --output-on-failure --timeout 300 -j "$jobs" "${labels[@]}"
