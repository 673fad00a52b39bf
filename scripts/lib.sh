# What the scripts each do alike, sourced by them (after `set -euo pipefail`):
#   source "$(dirname "$0")/lib.sh"
# It sets `root`, the checkout, and `builds`, the folder the builds go in ($ORVELLE_BUILD, or
# build in the checkout).
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck disable=SC2034  # for the scripts that source this
builds=${ORVELLE_BUILD:-$root/build}

# Which Windows build a script makes and runs: ORVELLE_ARCH=x86 (the 32-bit one, in build/win)
# or x64 (the 64-bit one, in build/win64). Unset, each script chooses (x86 where it runs).

# windows_arch: ORVELLE_ARCH, x86 when unset; stops on any other value.
windows_arch() {
  case ${ORVELLE_ARCH:-x86} in
    x86 | x64) echo "${ORVELLE_ARCH:-x86}" ;;
    *) echo "ORVELLE_ARCH is x86 or x64, not \"$ORVELLE_ARCH\"" >&2; exit 2 ;;
  esac
}

# choose_windows_arch: for the commands that start one build (run.sh, bench.sh), the x64
# build where ORVELLE_ARCH is unset and this machine runs no 32-bit code (runs_x86 below).
choose_windows_arch() {
  if [ -z "${ORVELLE_ARCH:-}" ] && ! runs_x86; then
    echo "This machine runs no 32-bit x86 code: the x64 build of Orvelle it is."
    export ORVELLE_ARCH=x64
  fi
}

# windows_build_dir: the build folder of that build.
windows_build_dir() {
  local arch
  arch=$(windows_arch) || exit
  case $arch in
    x86) echo "$builds/win" ;;
    x64) echo "$builds/win64" ;;
  esac
}

# configure_windows_build DIR [CMAKE_ARGS...]: that Windows build, with mingw-w64.
configure_windows_build() {
  local arch toolchain=mingw-i686.cmake
  arch=$(windows_arch) || exit
  [ "$arch" = x64 ] && toolchain=mingw-x86_64.cmake
  cmake -S "$root" -B "$1" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" "${@:2}" >/dev/null
}

# build_windows_target DIR TARGET [CMAKE_ARGS...]: configures the Windows build and builds one
# target of it.
build_windows_target() {
  configure_windows_build "$1" "${@:3}"
  cmake --build "$1" -j "$(nproc)" --target "$2"
}

# configure_native_build DIR: the playlist core with clang and its sanitizers, for debugging.
configure_native_build() {
  CC=clang CXX=clang++ cmake -S "$root" -B "$1" -DCMAKE_BUILD_TYPE=Debug >/dev/null
}

# wine_environment PREFIX [win32|win64]: Wine on a prefix of its own, 32-bit unless told,
# quiet, and without the Mono or Gecko installer prompts. A 64-bit prefix is run by Wine's
# 64-bit loader itself (see wine64_commands), so that it needs no 32-bit code.
wine_environment() {
  export WINEPREFIX=$1 WINEARCH=${2:-win32} WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  if [ "$WINEARCH" = win64 ]; then wine64_commands; fi
}

# wine_build_environment BUILD_DIR PREFIX: wine_environment for a Windows build folder's
# prefix, 32- or 64-bit as the build is (its CMake writes the word to BUILD_DIR/wine-arch).
wine_build_environment() {
  local arch=win32
  [ -f "$1/wine-arch" ] && arch=$(cat "$1/wine-arch")
  wine_environment "$2" "$arch"
}

# wine64_commands: `wine` and what starts through it (wineboot, winedbg, ...: Debian's wrappers
# call `wine-stable`) run Wine's 64-bit loader. Debian's `wine` takes the 32-bit one whenever it
# is installed, which a kernel without 32-bit code refuses; the 64-bit loader starts a 32-bit
# program through the 32-bit one where that runs. The commands go in a folder first on PATH.
wine64_commands() {
  local loader=/usr/lib/wine/wine64 dir=$builds/wine64-commands name
  if [ ! -x "$loader" ]; then
    echo "Wine's 64-bit loader ($loader) is missing: run scripts/bootstrap.sh" >&2
    exit 1
  fi
  export WINELOADER=$loader
  mkdir -p "$dir"
  for name in wine wine-stable; do
    [ -x "$dir/$name" ] && continue
    printf '#!/bin/sh\nexec %s "$@"\n' "$loader" >"$dir/$name.$$"
    chmod +x "$dir/$name.$$"
    mv "$dir/$name.$$" "$dir/$name"
  done
  case :$PATH: in
    *:"$dir":*) ;;
    *) export PATH=$dir:$PATH ;;
  esac
}

# runs_x86: whether this machine runs 32-bit x86 programs, tried with Wine's own 32-bit loader
# (a kernel without IA-32 emulation refuses it with "Exec format error"). ORVELLE_NO_X86=1 says
# no, to try the way of such a machine on any other.
runs_x86() {
  [ "${ORVELLE_NO_X86:-}" = 1 ] && return 1
  [ -x /usr/lib/wine/wine ] && /usr/lib/wine/wine --version >/dev/null 2>&1
}

# wine_locale CODE_PAGE: the locale, in UTF-8, that gives a program under Wine that ANSI code
# page (Wine takes it from LANG and LC_ALL); an empty CODE_PAGE gives the usual 1252. Fails for
# a code page without one here.
wine_locale() {
  case $1 in
    "") echo C.UTF-8 ;;
    932) echo ja_JP.UTF-8 ;;
    *) echo "no locale known for code page $1" >&2; return 1 ;;
  esac
}

# make_wine_locales DIR: the locales wine_locale names compiled into DIR, for LOCPATH. Wine
# names files in the character set of the locale, so the locale itself must be there, and this
# machine need not have it.
make_wine_locales() {
  local dir=$1 locale
  locale=$(wine_locale 932)
  [ -d "$dir/$locale" ] && return 0
  mkdir -p "$dir"
  localedef -i "${locale%.UTF-8}" -f UTF-8 "$dir/$locale"
}

# start_xvfb LOG: a private virtual display, which picks a free number itself and tells it;
# exports DISPLAY and sets xvfb_pid. What Xvfb prints goes to LOG.
start_xvfb() {
  local log=$1 fifo=$1.fifo number
  rm -f "$fifo"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >"$log" 2>&1 &
  # shellcheck disable=SC2034  # for the caller to end it
  xvfb_pid=$!
  read -r -t 20 number <"$fifo" || { echo "Xvfb did not start; see $log" >&2; rm -f "$fifo"; exit 1; }
  rm -f "$fifo"
  export DISPLAY=:$number
}

# require_runnable_wine: stops with the reason when Wine cannot start a program here. Debian's
# `wine` is the 32-bit loader, as the x86 Orvelle.exe is 32-bit: a kernel that runs no 32-bit
# code (IA-32 emulation off) refuses it with no more than "Exec format error". A 64-bit prefix
# has the 64-bit loader (wine64_commands).
require_runnable_wine() {
  local said
  if said=$(wine --version 2>&1); then return 0; fi
  if printf '%s' "$said" | grep -q 'Exec format error'; then
    echo "The x86 build cannot run on this machine: its kernel does not run 32-bit x86 programs" >&2
    echo "(IA-32 emulation is off). The x64 build can: leave ORVELLE_ARCH unset, or set it to x64." >&2
  else
    echo "Wine does not start: $said" >&2
  fi
  exit 1
}

# boot_test_prefix LOG: starts the persistent wineserver of $WINEPREFIX and boots the prefix,
# making it first when it is new, then sets it up as every test prefix is. What wineboot says
# goes to LOG.
boot_test_prefix() {
  local log=$1
  require_runnable_wine
  # The persistent server comes first: one left over from wineboot would refuse it.
  mkdir -p "$WINEPREFIX"
  wineserver -p </dev/null >/dev/null 2>&1
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine prefix $WINEPREFIX (once per build folder)..."
    wineboot -i </dev/null >"$log" 2>&1
    # On a new prefix's first boot the RPC service that COM between processes needs does
    # not start; a second boot on a new server brings it up.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    wineserver -p </dev/null >/dev/null 2>&1
  fi
  wineboot -i </dev/null >>"$log" 2>&1
  # Without a window manager, Wine waits 2 s for one at every hide or destroy of a managed
  # top-level window; unmanaged windows draw their own captions and go at once.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
  # A program that crashes ends at once instead of waiting behind Wine's crash dialog.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1
}

# hold_desktop WIN_BUILD_DIR LOG: starts the desktop of $WINEPREFIX and keeps it up until its
# wineserver ends, with the build's tests/wine/desktop_holder.exe (see there why); the
# desktop's process writes to LOG.
hold_desktop() {
  local holder=$1/tests/wine/desktop_holder.exe log=$2 fifo=$2.fifo said=""
  rm -f "$fifo"
  mkfifo "$fifo"
  wine "$holder" </dev/null >"$fifo" 2>>"$log" &
  read -r -t 60 said <"$fifo" || true
  rm -f "$fifo"
  if [ "${said%$'\r'}" != "desktop held" ]; then
    echo "The desktop of $WINEPREFIX did not start; see $log" >&2
    exit 1
  fi
}

# start_wine_session WIN_BUILD_DIR: the build folder's private Wine session
# (tests/wine/session.sh), stopped again when the script exits unless stop_wine_session
# stopped it before.
wine_sessions=()
start_wine_session() {
  wine_sessions+=("$1")
  trap stop_wine_sessions EXIT
  bash "$root/tests/wine/session.sh" start "$1"
}

# stop_wine_session WIN_BUILD_DIR: stops that session now.
stop_wine_session() {
  bash "$root/tests/wine/session.sh" stop "$1"
}

stop_wine_sessions() {
  local build
  for build in "${wine_sessions[@]}"; do stop_wine_session "$build"; done
}

# free_drives WIN_BUILD_DIR LETTER...: whether the build's Wine prefix has these drive letters
# free to map; says on stderr why not.
free_drives() {
  local build=$1 devices=$1/wineprefix/dosdevices letter
  shift
  if [ ! -d "$devices" ]; then
    echo "no Wine prefix in $build: start the session first (tests/wine/session.sh)" >&2
    return 1
  fi
  for letter in "$@"; do
    if [ -e "$devices/$letter:" ] || [ -L "$devices/$letter:" ]; then
      echo "drive $letter: of $build/wineprefix is taken: $(readlink "$devices/$letter:")" >&2
      return 1
    fi
  done
}
