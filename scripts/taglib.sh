#!/usr/bin/env bash
# Builds TagLib, the library Orvelle reads tags with, from Debian's own source package at one
# pinned version, into the build folder: a static library for the 32-bit Windows build
# (taglib/win), one for the 64-bit Windows build (taglib/win64) and one under AddressSanitizer
# and UndefinedBehaviorSanitizer for the native tests (taglib/native). Called by bootstrap.sh;
# quiet, and does nothing, once all three are there.
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/lib.sh"

version=1.13-2+deb12u1            # Debian 12's taglib, with its security update
upstream=${version%%-*}
taglib=$builds/taglib
source_dir=$taglib/taglib-$upstream
stamp_name=built-$version

if [ -f "$taglib/win/$stamp_name" ] && [ -f "$taglib/win64/$stamp_name" ] &&
  [ -f "$taglib/native/$stamp_name" ]; then
  exit 0
fi

# apt-get source needs a deb-src line of the same mirror the machine installs from.
source_list=/etc/apt/sources.list.d/orvelle-debian-src.sources
if ! apt-cache showsrc taglib 2>/dev/null | grep -q "^Version: $version$"; then
  if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src ' /etc/apt/sources.list; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "TagLib is built from Debian's source package, which needs a deb-src source for apt." >&2
      echo "As root, add one for bookworm (as in /etc/apt/sources.list.d/), run apt-get update," >&2
      echo "then run this command again." >&2
      exit 1
    fi
    echo "Adding Debian 12's source packages to apt ($source_list)"
    cat >"$source_list" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  fi
  [ "$(id -u)" -eq 0 ] && apt-get update -q >/dev/null
fi

if [ ! -f "$source_dir/.orvelle-version" ] || [ "$(cat "$source_dir/.orvelle-version")" != "$version" ]; then
  echo "Fetching Debian's taglib $version source package"
  rm -rf "$taglib/download" "$source_dir"
  mkdir -p "$taglib/download"
  (cd "$taglib/download" && apt-get source -q "taglib=$version" >download.log 2>&1) || {
    cat "$taglib/download/download.log" >&2
    echo "apt-get source taglib=$version failed" >&2
    exit 1
  }
  got=$(sed -n 's/^Version: //p' "$taglib/download"/taglib_*.dsc)
  if [ "$got" != "$version" ]; then
    echo "apt-get source gave taglib $got, not the pinned $version" >&2
    exit 1
  fi
  mv "$taglib/download/taglib-$upstream" "$source_dir"
  echo "$version" >"$source_dir/.orvelle-version"
  rm -rf "$taglib/download"
fi

# Debian's patches take utf8-cpp from <utf8/...> (its libutfcpp-dev); the same headers come
# with the source, and the cross compiler must not search the machine's own /usr/include.
mkdir -p "$taglib/include-utf8"
ln -sfn "$source_dir/3rdparty/utf8-cpp" "$taglib/include-utf8/utf8"

# build_taglib NAME CXX_FLAGS CMAKE_ARGS...: one static build into $taglib/NAME/install.
build_taglib() {
  local name=$1 flags=$2 dir=$taglib/$1
  shift 2
  echo "Building TagLib $upstream ($name)"
  rm -rf "$dir"
  mkdir -p "$dir"
  cmake -S "$source_dir" -B "$dir/build" -DCMAKE_INSTALL_PREFIX="$dir/install" \
    -DBUILD_SHARED_LIBS=OFF -DWITH_ZLIB=OFF -DBUILD_TESTING=OFF -DBUILD_BINDINGS=OFF \
    -DBUILD_EXAMPLES=OFF -DCMAKE_CXX_FLAGS="-I$taglib/include-utf8 $flags" "$@" \
    >"$dir/configure.log" 2>&1 || { cat "$dir/configure.log" >&2; exit 1; }
  cmake --build "$dir/build" -j 4 --target install >"$dir/build.log" 2>&1 ||
    { tail -40 "$dir/build.log" >&2; exit 1; }
  cp "$source_dir/COPYING.LGPL" "$source_dir/COPYING.MPL" "$dir/install/"
  touch "$dir/$stamp_name"
}

[ -f "$taglib/win/$stamp_name" ] ||
  build_taglib win "" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release
[ -f "$taglib/win64/$stamp_name" ] ||
  build_taglib win64 "" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release
[ -f "$taglib/native/$stamp_name" ] ||
  CC=clang CXX=clang++ build_taglib native \
    "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_BUILD_TYPE=Debug
