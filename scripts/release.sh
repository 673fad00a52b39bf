#!/usr/bin/env bash
# Builds the release of Orvelle into one folder: a portable zip (Orvelle.exe, README.txt,
# LICENSE.txt, TagLib-LICENSE.txt) and an installer, both named with the version.
#   release.sh          builds the release in build/release; the files land in build/release/out
#   release.sh --test   builds it, then installs, starts and uninstalls it under Wine in a
#                       fresh prefix of its own, and checks the zip (tests/release/test.sh)
# With ORVELLE_BUILD set (as for test.sh), the release is built in $ORVELLE_BUILD/release.
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/lib.sh"
build=$builds/release
out=$build/out
stage=$build/stage

run_tests=0
case ${1:-} in
  "") ;;
  --test) run_tests=1 ;;
  *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

bash "$root/scripts/bootstrap.sh"

# One source for each fact: the version from the project, the publisher from the version record.
version=$(sed -n 's/^project(Orvelle VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
publisher=$(sed -n 's/^ *VALUE "CompanyName", "\(.*\)"\r*$/\1/p' "$root/res/orvelle.rc")
copyright=$(sed -n 's/^ *VALUE "LegalCopyright", "\(.*\)"\r*$/\1/p' "$root/res/orvelle.rc")
if [ -z "$version" ] || [ -z "$publisher" ] || [ -z "$copyright" ]; then
  echo "Could not read the version from CMakeLists.txt or the version record from res/orvelle.rc" >&2
  exit 1
fi

ORVELLE_ARCH=x86 build_windows_target "$build" Orvelle -DCMAKE_BUILD_TYPE=Release

rm -rf "$stage" "$out"
mkdir -p "$stage" "$out"
i686-w64-mingw32-strip -o "$stage/Orvelle.exe" "$build/app/Orvelle.exe"
# Notepad on older Windows shows a file with bare LF line ends as one long line.
sed 's/\r*$/\r/' "$root/README.md" >"$stage/README.txt"
sed 's/\r*$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"
# The licence of TagLib, which Orvelle.exe carries linked in (LICENSE.txt names it).
sed 's/\r*$/\r/' "$builds/taglib/win/install/COPYING.LGPL" >"$stage/TagLib-LICENSE.txt"

zip_file=$out/Orvelle-$version-portable.zip
setup_file=$out/Orvelle-$version-setup.exe
(cd "$stage" && zip -q -X -D "$zip_file" Orvelle.exe README.txt LICENSE.txt TagLib-LICENSE.txt)
makensis -V2 -WX -DVERSION="$version" -DPUBLISHER="$publisher" -DCOPYRIGHT="$copyright" \
  -DSTAGE="$stage" -DOUTFILE="$setup_file" "$root/installer/orvelle.nsi"

echo "Release $version in $out:"
for file in "$out"/*; do printf '  %s  %s bytes\n' "$(basename "$file")" "$(stat -c %s "$file")"; done

if [ $run_tests -eq 1 ]; then
  bash "$root/tests/release/test.sh" "$out" "$version" "$build/test"
fi
