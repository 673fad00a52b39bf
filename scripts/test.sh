#!/usr/bin/env bash
# Builds everything and runs every test: the native tests of the playlist core and the
# Windows tests under Wine, in a private prefix on a private display.
#   test.sh          every test but the long endurance runs (labelled "slow")
#   test.sh --slow   those too
# Which Windows builds it tests (ORVELLE_ARCH, see scripts/lib.sh):
#   unset   where this machine runs 32-bit x86 code, every test against the x86 build, then
#           the x64 build's part (label x64_part: its automation from clients of both
#           kinds, its files and drops) in its own 64-bit prefix; where the machine runs no
#           32-bit code, the x64 way alone, and its last lines say what it could not run.
#   x64     the x64 way on any machine: every test that can run, against the x64 build.
#   x86     the x86 build's tests alone.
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

# After the bootstrap: whether 32-bit code runs is tried with Wine's own.
test_x86=0 x64_tests=none not_run=()
case ${ORVELLE_ARCH:-} in
  "")
    if runs_x86; then
      test_x86=1 x64_tests=part
    else
      x64_tests=all
    fi ;;
  x86) test_x86=1 ;;
  x64) x64_tests=all ;;
  *) windows_arch >/dev/null ;;  # says what it takes
esac
if [ "$x64_tests" = all ] && ! runs_x86; then
  # For the tests, which try no 32-bit program then (the 32-bit client of the x64 copy).
  export ORVELLE_NO_X86=1
  not_run=("the x86 build and its tests: this machine runs no 32-bit x86 code"
    "the release's tests: the NSIS installer is a 32-bit program"
    "the 32-bit script host's client of the x64 copy")
elif [ "$x64_tests" = all ]; then
  not_run=("the x86 build and its tests, and the release's: ORVELLE_ARCH=x64 asked for the x64 build alone")
fi

configure_native_build "$builds/native"
cmake --build "$builds/native" -j "$jobs"

status=0
if [ $test_x86 -eq 1 ]; then
  ORVELLE_ARCH=x86 configure_windows_build "$builds/win"
  cmake --build "$builds/win" -j "$jobs"
  start_wine_session "$builds/win"
  ctest --test-dir "$builds/win" --output-on-failure --timeout 300 -j "$jobs" "${labels[@]}" || status=$?
  stop_wine_session "$builds/win"
fi

if [ "$x64_tests" != none ]; then
  ORVELLE_ARCH=x64 configure_windows_build "$builds/win64"
  cmake --build "$builds/win64" -j "$jobs"
  part=()
  # Beside the x86 build's tests, the x64 build's own part: the rest tests what both share.
  [ "$x64_tests" = part ] && part=(-L x64_part)
  started=$SECONDS
  start_wine_session "$builds/win64"
  ctest --test-dir "$builds/win64" --output-on-failure --timeout 300 -j "$jobs" "${labels[@]}" \
    "${part[@]}" || status=$?
  stop_wine_session "$builds/win64"
  echo "The x64 build's tests ($x64_tests) ran for $((SECONDS - started)) s."
fi

if [ ${#not_run[@]} -gt 0 ]; then
  echo "Not run here:"
  printf '  %s\n' "${not_run[@]}"
fi
exit $status
