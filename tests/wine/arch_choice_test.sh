#!/usr/bin/env bash
# Which Windows build the scripts take (scripts/lib.sh), each case in a shell of its own as a
# script sources it: ORVELLE_ARCH chooses, and unset, the x64 build where the machine runs no
# 32-bit code (ORVELLE_NO_X86=1 says so here); a 64-bit prefix runs Wine's 64-bit loader.
#   arch_choice_test.sh
set -uo pipefail
lib=$(cd "$(dirname "$0")/../../scripts" && pwd)/lib.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect WHAT EXPECTED ENV... -- COMMANDS: what COMMANDS print, in a shell that sourced lib.sh
# with the environment ENV (ORVELLE_BUILD in the scratch folder).
expect() {
  local what=$1 expected=$2 got
  shift 2
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  got=$(env -u ORVELLE_ARCH -u ORVELLE_NO_X86 ORVELLE_BUILD="$scratch" "${environment[@]}" \
    bash -c "set -euo pipefail; source '$lib'; $*" 2>&1)
  if [ "$got" == "$expected" ]; then
    echo "  ok    $what"
  else
    echo "  FAIL  $what: got [$got], expected [$expected]"
    failures=$((failures + 1))
  fi
}

# What this machine itself runs: Wine's 32-bit loader starts, or it does not.
if [ -x /usr/lib/wine/wine ] && /usr/lib/wine/wine --version >/dev/null 2>&1; then
  own=$scratch/win
else
  own="This machine runs no 32-bit x86 code: the x64 build of Orvelle it is.
$scratch/win64"
fi

expect "unset, the build this machine runs" "$own" -- 'choose_windows_arch; windows_build_dir'
expect "on a machine without 32-bit code, the x64 build, and it says why" \
  "This machine runs no 32-bit x86 code: the x64 build of Orvelle it is.
$scratch/win64" ORVELLE_NO_X86=1 -- 'choose_windows_arch; windows_build_dir'
expect "asked for x86, the x86 build there too" "$scratch/win" ORVELLE_NO_X86=1 ORVELLE_ARCH=x86 -- \
  'choose_windows_arch; windows_build_dir'
expect "asked for x64, the x64 build anywhere" "$scratch/win64" ORVELLE_ARCH=x64 -- \
  'choose_windows_arch; windows_build_dir'
expect "another word is refused" 'ORVELLE_ARCH is x86 or x64, not "arm64"
status 2' ORVELLE_ARCH=arm64 -- '(windows_build_dir) || echo "status $?"'
expect "a 64-bit prefix's wine is the 64-bit loader" "win64 /usr/lib/wine/wine64 $scratch/wine64-commands/wine" -- \
  'wine_environment "$ORVELLE_BUILD/prefix" win64; echo "$WINEARCH $WINELOADER $(command -v wine)"'
expect "a 32-bit prefix's wine is Debian's own" "win32 $(command -v wine)" -- \
  'wine_environment "$ORVELLE_BUILD/prefix"; echo "$WINEARCH $(command -v wine)"'
mkdir -p "$scratch/build64" && echo win64 >"$scratch/build64/wine-arch"
expect "a build folder's prefix is of the build's kind" "win64 $scratch/build64/wineprefix" -- \
  'wine_build_environment "$ORVELLE_BUILD/build64" "$ORVELLE_BUILD/build64/wineprefix"; echo "$WINEARCH $WINEPREFIX"'

[ $failures -eq 0 ]
