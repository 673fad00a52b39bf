#!/usr/bin/env bash
# Installs what building and testing Orvelle needs on Debian 12, and only what is missing.
# Safe to run again and again.
set -euo pipefail

packages=(
  cmake make git
  g++-mingw-w64-i686 mingw-w64-i686-dev binutils-mingw-w64-i686  # the Windows build (x86)
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64  # and the x64 one
  mingw-w64-tools libwine-dev:i386                              # widl and the system's IDL files
  googletest                                                    # GoogleTest sources, built by both builds
  clang libclang-rt-14-dev                                      # native build: sanitizers and libFuzzer
  wine wine32:i386                                              # running the Windows build
  wine64                                                        # and the x64 build (its loader)
  xvfb xauth x11-utils imagemagick                              # a private display and screenshots
  locales                                                       # a Japanese locale for Wine's code page 932
  python3                                                       # the script that draws the pictures
  nsis zip unzip                                                # the release: installer and portable zip
  dpkg-dev                                                      # apt-get source, for TagLib (scripts/taglib.sh)
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed'; then
    missing+=("$p")
  fi
done
i386_missing=0
dpkg --print-foreign-architectures | grep -qx i386 || i386_missing=1

if [ ${#missing[@]} -eq 0 ] && [ $i386_missing -eq 0 ]; then
  exec bash "$(dirname "$0")/taglib.sh"
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Orvelle needs these Debian packages, which are not installed:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  echo "Install them as root, then run this command again:" >&2
  [ $i386_missing -eq 1 ] && echo "  dpkg --add-architecture i386" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
[ $i386_missing -eq 1 ] && dpkg --add-architecture i386
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"

bash "$(dirname "$0")/taglib.sh"
