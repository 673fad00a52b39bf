# What the scripts each do alike, sourced by them (after `set -euo pipefail`):
#   source "$(dirname "$0")/lib.sh"
# It sets `root`, the checkout, and `builds`, the folder the builds go in ($ORVELLE_BUILD, or
# build in the checkout).
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck disable=SC2034  # for the scripts that source this
builds=${ORVELLE_BUILD:-$root/build}

# configure_windows_build DIR [CMAKE_ARGS...]: the 32-bit Windows build, with mingw-w64.
configure_windows_build() {
  cmake -S "$root" -B "$1" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" "${@:2}" >/dev/null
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

# wine_environment PREFIX: Wine on a 32-bit prefix of its own, quiet, and without the Mono or
# Gecko installer prompts.
wine_environment() {
  export WINEPREFIX=$1 WINEARCH=win32 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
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

# require_runnable_wine: stops with the reason when Wine cannot start a program here. Wine's
# own programs are 32-bit x86, as Orvelle.exe is: a kernel that runs no 32-bit code (IA-32
# emulation off) refuses them with no more than "Exec format error".
require_runnable_wine() {
  local said
  if said=$(wine --version 2>&1); then return 0; fi
  if printf '%s' "$said" | grep -q 'Exec format error'; then
    echo "Wine cannot run on this machine: its kernel does not run 32-bit x86 programs (IA-32" >&2
    echo "emulation is off), and Wine's programs and Orvelle.exe are 32-bit. The build works;" >&2
    echo "running and testing it need a machine that runs 32-bit x86 code (ia32_emulation=on)." >&2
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
# (tests/wine/session.sh), stopped again when the script exits.
start_wine_session() {
  local session=$root/tests/wine/session.sh
  # shellcheck disable=SC2064  # the paths are fixed now
  trap "bash $(printf %q "$session") stop $(printf %q "$1")" EXIT
  bash "$session" start "$1"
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
