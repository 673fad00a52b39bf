#!/usr/bin/env bash
# The release as a Windows user receives it, under Wine in a fresh private prefix on a
# private display. The silent installer installs Orvelle for the current user; its Start
# menu shortcut starts the installed copy, which registers its automation class; the entry
# in "Apps & features" is complete; M3U playlists offer Orvelle in "Open with", whose command
# starts the installed copy with the playlist, while their default program stays another's;
# the silent uninstaller takes all of that away again but leaves the playlists the user saved
# and the other programs' entries. The portable zip holds exactly its four files, and its
# Orvelle.exe starts.
#   test.sh RELEASE_FOLDER VERSION WORK_FOLDER [win32|win64]   (scripts/release.sh --test runs it)
# WORK_FOLDER is emptied first; it holds the prefix and its private home folder. The prefix is
# 32-bit Windows (win32, where the installer installs the x86 build, the portable zip's) or
# 64-bit Windows (win64: the x64 build, the x64 portable zip's).
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"
out=$(cd "${1:?release folder}" && pwd)
version=${2:?version}
work=${3:?work folder}
arch=${4:-win32}
setup=$out/Orvelle-$version-setup.exe
case $arch in
  win32) portable_zip=$out/Orvelle-$version-portable.zip machine=014c ;;     # IMAGE_FILE_MACHINE_I386
  win64) portable_zip=$out/Orvelle-$version-x64-portable.zip machine=8664 ;; # IMAGE_FILE_MACHINE_AMD64
  *) echo "the prefix is win32 or win64, not $arch" >&2; exit 2 ;;
esac

clsid='{6E0B3B8A-4F1D-4C84-9C3E-2B7A51D0C9E1}'
progid=Orvelle.Application
libid='{0E740FBB-0F61-49D5-B129-A59B668583E1}'
iid='{C5A1F7D2-8B34-4E6A-A1F0-3D9B27E4C610}'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvelle'
classes='HKCU\Software\Classes'
playlist_progid=Orvelle.Playlist
application_key="$classes\\Applications\\Orvelle.exe"

failures=0
pass() { echo "  ok    $1"; }
fail() { echo "  FAIL  $1"; failures=$((failures + 1)); }
# check DESCRIPTION COMMAND...: passes when the command succeeds.
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
# expect DESCRIPTION ACTUAL EXPECTED
expect() {
  if [ "$2" == "$3" ]; then pass "$1"; else fail "$1: got [$2], expected [$3]"; fi
}
absent() { ! "$@"; }

# --- A fresh private Wine session ------------------------------------------------------

# Only a folder this script made before is emptied.
marker=.orvelle-release-test
if [ -d "$work" ] && [ -n "$(ls -A "$work")" ] && [ ! -f "$work/$marker" ]; then
  echo "$work is not empty and was not made by this test: choose another work folder" >&2
  exit 2
fi
rm -rf "$work"
mkdir -p "$work/home"
touch "$work/$marker"
work=$(cd "$work" && pwd)
# Wine links the user's Documents and Desktop to HOME: a home of its own keeps every file
# the test makes inside the work folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache
wine_environment "$work/prefix" "$arch"
# No menu entries on the Linux desktop for the shortcut.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
unset WAYLAND_DISPLAY

xvfb_pid=
orvelle_pid=
finish() {
  if [ -n "$orvelle_pid" ]; then kill "$orvelle_pid" 2>/dev/null || true; fi
  # Every program has ended by now; the server then ends by itself.
  timeout 60 wineserver -w 2>/dev/null || wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  xvfb_pid=
}
trap finish EXIT

start_xvfb "$work/xvfb.log"
echo "Release test: a fresh $arch Wine prefix in $WINEPREFIX, display $DISPLAY"
wineboot -i </dev/null >"$work/wineboot.log" 2>&1

# --- Helpers ------------------------------------------------------------------------------

win_env() { wine cmd /c echo "%$1%" </dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null; }
# key_exists KEY [/reg:32|/reg:64]: in that view of the registry (reg's own, else).
key_exists() { wine reg query "$1" ${2:+"$2"} </dev/null >/dev/null 2>&1; }
value_exists() { wine reg query "$1" /v "$2" </dev/null >/dev/null 2>&1; }
# The data of value NAME (empty: the default value) in the listing of `reg query KEY`.
value_in() {
  local name=${2:-(Default)}
  printf '%s\n' "$1" | sed -n "s/^    $name    REG_[A-Z_]*    //p"
}
# reg_value KEY [NAME [/reg:32|/reg:64]]: the data of the value (the default one without NAME).
reg_value() {
  local which=(/ve)
  if [ -n "${2:-}" ]; then which=(/v "$2"); fi
  value_in "$(wine reg query "$1" "${which[@]}" ${3:+"$3"} </dev/null 2>/dev/null | tr -d '\r')" "${2:-}"
}
# A text field of a file's version record: the string that follows its name.
version_field() { i686-w64-mingw32-strings -a -el "$1" | grep -A1 -x "$2" | sed -n 2p; }
# The number of symbols in the COFF header of a PE file: zero once stripped.
symbol_count() {
  local pe
  pe=$(od -An -tu4 -j 60 -N4 "$1" | tr -d ' ')
  od -An -tu4 -j $((pe + 16)) -N4 "$1" | tr -d ' '
}
# The processor a PE file is for, as its COFF header's Machine in hexadecimal.
pe_machine() {
  local pe
  pe=$(od -An -tu4 -j 60 -N4 "$1" | tr -d ' ')
  od -An -tx2 -j $((pe + 4)) -N2 "$1" | tr -d ' '
}
# A file whose every line ends in CR LF.
crlf_only() { [ -s "$1" ] && [ "$(tail -c1 "$1" | od -An -c | tr -d ' ')" = '\n' ] && ! grep -q -v $'\r$' "$1"; }
same_text() { cmp -s <(tr -d '\r' <"$1") "$2"; }
listing() { (cd "$1" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | tr '\n' ' '); }

# Waits for a visible window called "Orvelle" and prints the Unix id of its process.
wait_for_orvelle_window() {
  local id
  for _ in $(seq 1 150); do
    id=$(xwininfo -root -tree 2>/dev/null | awk '$2 == "\"Orvelle\":" {print $1; exit}')
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      xprop -id "$id" _NET_WM_PID | awk '{print $3}'
      return 0
    fi
    sleep 0.2
  done
  return 1
}
# Whether the process ends within ten seconds (its Unix process goes a moment after Windows'
# TerminateProcess).
ends() {
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
command_line_of() { tr '\0' ' ' <"/proc/$1/cmdline" | sed 's/ *$//'; }
end_orvelle() {
  kill "$orvelle_pid" 2>/dev/null || true
  for _ in $(seq 1 100); do
    kill -0 "$orvelle_pid" 2>/dev/null || break
    sleep 0.1
  done
  orvelle_pid=
}
check_registration_points_at() {
  local where=$2 server="\"$1\" /Automation"
  expect "$where: the ProgID names the class" \
    "$(reg_value "HKCU\\Software\\Classes\\$progid\\CLSID")" "$clsid"
  expect "$where: the class is served by this copy (per user)" \
    "$(reg_value "HKCU\\Software\\Classes\\CLSID\\$clsid\\LocalServer32")" "$server"
  expect "$where: the class is served by this copy (HKEY_CLASSES_ROOT)" \
    "$(reg_value "HKCR\\CLSID\\$clsid\\LocalServer32")" "$server"
  expect "$where: its type library is this copy's (per user)" \
    "$(reg_value "HKCU\\Software\\Classes\\TypeLib\\$libid\\1.0\\0\\win32")" "$1"
  # On 64-bit Windows for clients of both kinds, in their views.
  if [ "$arch" = win64 ]; then
    expect "$where: its type library is this copy's for 64-bit clients" \
      "$(reg_value "HKCU\\Software\\Classes\\TypeLib\\$libid\\1.0\\0\\win64")" "$1"
    expect "$where: its interface is carried for 32-bit clients" \
      "$(reg_value "HKCU\\Software\\Classes\\Interface\\$iid\\ProxyStubClsid32" "" /reg:32)" \
      "{00020424-0000-0000-C000-000000000046}"
  fi
  expect "$where: its interface is carried by the type library marshaller" \
    "$(reg_value "HKCR\\Interface\\$iid\\ProxyStubClsid32")" "{00020424-0000-0000-C000-000000000046}"
}

profile=$(win_env USERPROFILE)
instdir=$(win_env LOCALAPPDATA)\\Programs\\Orvelle
instdir_unix=$(unix_path "$instdir")
documents_unix=$(unix_path "$profile\\Documents")
shortcut=$(win_env APPDATA)\\Microsoft\\Windows\\Start\ Menu\\Programs\\Orvelle.lnk
shortcut_unix=$(unix_path "$shortcut")
stage=$work/zip
mkdir -p "$stage"
unzip -q "$portable_zip" -d "$stage"

# Another player is the default program of .m3u files, and lists itself for both kinds.
other_m3u=OtherPlayer.m3u
wine reg add "$classes\\.m3u" /ve /d "$other_m3u" /f </dev/null >/dev/null 2>&1 &&
  wine reg add "$classes\\.m3u\\OpenWithProgids" /v "$other_m3u" /t REG_NONE /f </dev/null >/dev/null 2>&1 &&
  wine reg add "$classes\\.m3u8\\OpenWithProgids" /v "$other_m3u" /t REG_NONE /f </dev/null >/dev/null 2>&1 ||
  fail "another player's entries for M3U files can be written"

# --- The installer ------------------------------------------------------------------------

echo "The installer"
check "it asks for no administrator rights" grep -a -q 'requestedExecutionLevel level="asInvoker"' "$setup"
manifest_names=$(tr -d '\r\n' <"$setup" | grep -a -o -E '<assemblyIdentity [^>]*>|<description>[^<]*<' |
  grep -a -o -E ' name="[^"]*"|<description>.*' | LC_ALL=C sort -u | tr '\n' ' ')
expect "its manifest names only Orvelle and the common controls" "$manifest_names" \
  ' name="Microsoft.Windows.Common-Controls"  name="Orvelle.Setup" <description>Orvelle setup< '
expect "its version record names the program's publisher" "$(version_field "$setup" CompanyName)" \
  "$(version_field "$stage/Orvelle.exe" CompanyName)"
expect "its version record carries the version" "$(version_field "$setup" ProductVersion)" "$version"

# Wine's trace of the shell's calls shows the installer telling Explorer that "Open with" changed.
check "/S installs silently" env WINEDEBUG=trace+shell wine "$setup" /S </dev/null 2>"$work/setup-trace.log"
expect "it installs into the user's programs folder exactly the program, README, licence and uninstaller" \
  "$(listing "$instdir_unix")" "LICENSE.txt Orvelle.exe README.txt TagLib-LICENSE.txt Uninstall.exe "
for file in Orvelle.exe README.txt LICENSE.txt TagLib-LICENSE.txt; do
  check "the installed $file is the portable zip's" cmp -s "$instdir_unix/$file" "$stage/$file"
done
check "a Start menu shortcut exists" test -f "$shortcut_unix"

entry=$(wine reg query "$uninstall_key" </dev/null 2>/dev/null | tr -d '\r') || entry=
expect "the uninstall entry's name" "$(value_in "$entry" DisplayName)" "Orvelle"
expect "the uninstall entry's version" "$(value_in "$entry" DisplayVersion)" "$version"
expect "the uninstall entry's publisher is the version record's" "$(value_in "$entry" Publisher)" \
  "$(version_field "$instdir_unix/Orvelle.exe" CompanyName)"
icon=$(value_in "$entry" DisplayIcon)
check "the uninstall entry's icon is the installed program's: [$icon]" \
  test "$icon" == "$instdir\\Orvelle.exe" -o "$icon" == "$instdir\\Orvelle.exe,0"
expect "the uninstall entry's folder" "$(value_in "$entry" InstallLocation)" "$instdir"
expect "the uninstall command" "$(value_in "$entry" UninstallString)" "\"$instdir\\Uninstall.exe\""
expect "the silent uninstall command" "$(value_in "$entry" QuietUninstallString)" "\"$instdir\\Uninstall.exe\" /S"
expect "the entry offers no modify" "$(value_in "$entry" NoModify)" "0x1"
expect "the entry offers no repair" "$(value_in "$entry" NoRepair)" "0x1"
size_kb=$(($(value_in "$entry" EstimatedSize || true) + 0))
installed_kb=$(($(du -b -c "$instdir_unix"/* | tail -1 | cut -f1) / 1024))
check "the entry's size (${size_kb} KB) is what the files take (${installed_kb} KB)" \
  test $((size_kb - installed_kb)) -le 4 -a $((installed_kb - size_kb)) -le 4 -a "$size_kb" -gt 0

# --- "Open with" ---------------------------------------------------------------------------

echo "Open with, for M3U playlists"
open_command="\"$instdir\\Orvelle.exe\" \"%1\""
expect "Orvelle's playlist type opens a file with the installed copy" \
  "$(reg_value "$classes\\$playlist_progid\\shell\\open\\command")" "$open_command"
expect "Orvelle's own entry opens a file with the installed copy" \
  "$(reg_value "$application_key\\shell\\open\\command")" "$open_command"
expect "Orvelle's own entry has its name" "$(reg_value "$application_key" FriendlyAppName)" "Orvelle"
for key in "$classes\\$playlist_progid" "$application_key"; do
  expect "${key##*\\} gives all the playlists opened at once to one copy" \
    "$(reg_value "$key\\shell\\open" MultiSelectModel)" "Player"
done
check "the installer tells the shell that the associations changed" \
  grep -q -E 'SHChangeNotify \(0x08000000,0x00000000,' "$work/setup-trace.log"
for extension in .m3u .m3u8; do
  check "$extension files list Orvelle's type among the programs to open them" \
    value_exists "$classes\\$extension\\OpenWithProgids" "$playlist_progid"
  check "Orvelle lists $extension among the files it opens" \
    value_exists "$application_key\\SupportedTypes" "$extension"
  check "$extension files still list the other player" \
    value_exists "$classes\\$extension\\OpenWithProgids" "$other_m3u"
done
expect ".m3u files keep their default program" "$(reg_value "$classes\\.m3u")" "$other_m3u"
m3u8_default=$(reg_value "$classes\\.m3u8")  # reg shows a missing value as "(value not set)"
check ".m3u8 files get no default program: [$m3u8_default]" \
  test -z "$m3u8_default" -o "$m3u8_default" == "(value not set)"

# The command as Explorer runs it, with a playlist in the user's documents.
open_playlist="$profile\\Documents\\Road trip.m3u8"
printf '#EXTM3U\r\nC:\\Music\\One.mp3\r\n' >"$(unix_path "$profile\\Documents")/Road trip.m3u8"
if [[ $(reg_value "$classes\\$playlist_progid\\shell\\open\\command") =~ ^\"([^\"]+)\"\ \"%1\"$ ]]; then
  (wine "${BASH_REMATCH[1]}" "$open_playlist" </dev/null >/dev/null 2>&1 &)
  if orvelle_pid=$(wait_for_orvelle_window); then
    pass "the command starts Orvelle"
    expect "it starts the installed copy with the playlist" "$(command_line_of "$orvelle_pid")" \
      "$instdir\\Orvelle.exe $open_playlist"
    end_orvelle
  else
    orvelle_pid=
    fail "the command starts Orvelle"
  fi
else
  fail "the open command has the form \"PROGRAM\" \"%1\""
fi

# --- The installed program ----------------------------------------------------------------

echo "The installed Orvelle.exe, started from the Start menu"
wine start "$shortcut" </dev/null || true
if orvelle_pid=$(wait_for_orvelle_window); then
  pass "its window appears"
  expect "the shortcut started the installed copy" "$(command_line_of "$orvelle_pid")" "$instdir\\Orvelle.exe"
  expect "it starts in the user's documents" "$(readlink -f "/proc/$orvelle_pid/cwd")" "$(readlink -f "$documents_unix")"
  check_registration_points_at "$instdir\\Orvelle.exe" "installed"
  end_orvelle
else
  orvelle_pid=
  fail "its window appears"
fi

# --- With Orvelle running ------------------------------------------------------------------

# A running copy holds Orvelle.exe; the silent installer ends it, and replaces the program.
echo "The installer again, silently, while Orvelle runs"
wine start "$shortcut" </dev/null || true
if orvelle_pid=$(wait_for_orvelle_window); then
  check "it runs" wine "$setup" /S </dev/null
  check "it ends the running copy" ends "$orvelle_pid"
  expect "the program is there as before" \
    "$(listing "$instdir_unix")" "LICENSE.txt Orvelle.exe README.txt TagLib-LICENSE.txt Uninstall.exe "
  orvelle_pid=
else
  orvelle_pid=
  fail "Orvelle starts before the installer runs again"
fi

# What the user keeps: a playlist in the documents and one saved beside the program, and a
# class of another program.
playlist=$'C:\\Music\\One.mp3\r\nC:\\Music\\Two.mp3\r\n\r\n'
printf '%s' "$playlist" >"$documents_unix/mp3.txt"
printf '%s' "$playlist" >"$instdir_unix/mp3.txt"
other_class="HKCU\\Software\\Classes\\CLSID\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"
wine reg add "$other_class" /ve /d "Another program" /f </dev/null >/dev/null 2>&1 ||
  fail "another program's class can be written"
# Where the window stood, as a start that ends through Close keeps it.
settings_key="HKCU\\Software\\Orvelle"
wine reg add "$settings_key" /v Window /d "40 30 900 700 0" /f </dev/null >/dev/null 2>&1 ||
  fail "the window's place can be written"

# --- The uninstaller ----------------------------------------------------------------------

echo "The uninstaller, run as the silent uninstall command says, while Orvelle runs"
# What Play All left for the player.
plays_unix=$(unix_path "$(win_env TEMP)\\Orvelle plays")
mkdir -p "$plays_unix" && printf '#EXTM3U\r\n' >"$plays_unix/Orvelle play 1.m3u8"
wine start "$shortcut" </dev/null || true
orvelle_pid=$(wait_for_orvelle_window) || { orvelle_pid=; fail "Orvelle starts before the uninstaller runs"; }
quiet=$(value_in "$entry" QuietUninstallString)
if [[ $quiet =~ ^\"([^\"]+)\"\ (.*)$ ]]; then
  # The uninstaller runs a copy of itself from the temporary folder and returns at once:
  # the server ending shows that the copy has finished.
  check "it runs" env WINEDEBUG=trace+shell wine "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" \
    </dev/null 2>"$work/uninstall-trace.log"
  timeout 120 wineserver -w || fail "the uninstaller ends within two minutes"
  check "it tells the shell that the associations changed" \
    grep -q -E 'SHChangeNotify \(0x08000000,0x00000000,' "$work/uninstall-trace.log"
else
  fail "the silent uninstall command has the form \"PROGRAM\" ARGUMENTS: [$quiet]"
fi
if [ -n "$orvelle_pid" ]; then check "it ends the running copy" ends "$orvelle_pid"; fi
orvelle_pid=
check "it removes the playlists Play All wrote" absent test -e "$plays_unix"
expect "it removes its files and keeps the folder for the playlist saved there" \
  "$(listing "$instdir_unix" 2>/dev/null)" "mp3.txt "
check "the playlist in the program's folder is untouched" cmp -s <(printf '%s' "$playlist") "$instdir_unix/mp3.txt"
check "the playlist in the documents is untouched" cmp -s <(printf '%s' "$playlist") "$documents_unix/mp3.txt"
check "it removes the shortcut" absent test -e "$shortcut_unix"
check "it removes the uninstall entry" absent key_exists "$uninstall_key"
check "it removes the program's settings" absent key_exists "$settings_key"
check "it removes the per-user ProgID" absent key_exists "HKCU\\Software\\Classes\\$progid"
check "it removes the per-user class" absent key_exists "HKCU\\Software\\Classes\\CLSID\\$clsid"
check "it removes the ProgID under HKEY_CLASSES_ROOT" absent key_exists "HKCR\\$progid"
check "it removes the class under HKEY_CLASSES_ROOT" absent key_exists "HKCR\\CLSID\\$clsid"
for key in "TypeLib\\$libid" "Interface\\$iid"; do
  check "it removes $key per user" absent key_exists "HKCU\\Software\\Classes\\$key"
  check "it removes $key under HKEY_CLASSES_ROOT" absent key_exists "HKCR\\$key"
done
if [ "$arch" = win64 ]; then
  for key in "$progid" "CLSID\\$clsid" "TypeLib\\$libid" "Interface\\$iid"; do
    for view in /reg:32 /reg:64; do
      check "it removes $key per user in the view $view" absent key_exists "HKCU\\Software\\Classes\\$key" "$view"
    done
  done
fi
expect "it leaves another program's class" "$(reg_value "$other_class")" "Another program"
check "it removes Orvelle's playlist type" absent key_exists "$classes\\$playlist_progid"
check "it removes Orvelle's own entry" absent key_exists "$application_key"
for extension in .m3u .m3u8; do
  check "$extension files no longer list Orvelle's type" \
    absent value_exists "$classes\\$extension\\OpenWithProgids" "$playlist_progid"
  check "$extension files still list the other player" \
    value_exists "$classes\\$extension\\OpenWithProgids" "$other_m3u"
done
expect ".m3u files keep their default program" "$(reg_value "$classes\\.m3u")" "$other_m3u"

# --- The portable zip ---------------------------------------------------------------------

echo "The portable zip"
check "it is a sound archive" unzip -tqq "$portable_zip"
expect "it holds exactly the program, README and licence" \
  "$(unzip -Z1 "$portable_zip" | LC_ALL=C sort | tr '\n' ' ')" "LICENSE.txt Orvelle.exe README.txt TagLib-LICENSE.txt "
check "README.txt is the README" same_text "$stage/README.txt" "$root/README.md"
check "LICENSE.txt is the licence" same_text "$stage/LICENSE.txt" "$root/LICENSE"
check "LICENSE.txt names TagLib and its licence" grep -q "TagLib-LICENSE.txt" "$stage/LICENSE.txt"
check "TagLib-LICENSE.txt is the LGPL 2.1" grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$stage/TagLib-LICENSE.txt"
for file in README.txt LICENSE.txt TagLib-LICENSE.txt; do
  check "$file ends every line in CR LF" crlf_only "$stage/$file"
done
expect "Orvelle.exe is stripped" "$(symbol_count "$stage/Orvelle.exe")" 0
expect "Orvelle.exe is the build for this Windows's processor" "$(pe_machine "$stage/Orvelle.exe")" "$machine"
expect "Orvelle.exe carries its version" "$(version_field "$stage/Orvelle.exe" ProductVersion)" "$version"
check "Orvelle.exe carries its manifest" grep -a -q '<assemblyIdentity type="win32" name="Orvelle"' "$stage/Orvelle.exe"

portable='C:\Portable Orvelle'
portable_unix=$(unix_path "$portable")
mkdir -p "$portable_unix"
unzip -q "$portable_zip" -d "$portable_unix"
(wine "$portable\\Orvelle.exe" </dev/null >/dev/null 2>&1 &)
if orvelle_pid=$(wait_for_orvelle_window); then
  pass "its Orvelle.exe starts and shows its window"
  expect "the window is the unpacked copy's" "$(command_line_of "$orvelle_pid")" "$portable\\Orvelle.exe"
  check_registration_points_at "$portable\\Orvelle.exe" "portable"
  end_orvelle
else
  orvelle_pid=
  fail "its Orvelle.exe starts and shows its window"
fi

finish
trap - EXIT
if [ $failures -ne 0 ]; then
  echo "Release test: $failures check(s) failed; the prefix stays in $WINEPREFIX" >&2
  exit 1
fi
rm -rf "$work"  # the prefix takes about 600 MB
echo "Release test: all checks passed"
