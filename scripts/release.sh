#!/usr/bin/env bash
# Builds the release of Orvelle into one folder: a portable zip of each build (Orvelle.exe,
# README.txt, LICENSE.txt, TagLib-LICENSE.txt; the x64 one's name says x64) and one installer,
# which installs the x64 build on 64-bit Windows and the x86 one on 32-bit Windows, all named
# with the version.
#   release.sh          builds the release in build/release; the files land in build/release/out
#   release.sh --test   builds it, then installs, starts and uninstalls it under Wine in a
#                       fresh 32-bit prefix and a fresh 64-bit one, and checks the zips
#                       (tests/release/test.sh)
# With ORVELLE_BUILD set (as for test.sh), the release is built in $ORVELLE_BUILD/release.
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/lib.sh"
build=$builds/release
build_x64=$builds/release-x64
out=$build/out
stage=$build/stage
stage_x64=$build/stage-x64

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
ORVELLE_ARCH=x64 build_windows_target "$build_x64" Orvelle -DCMAKE_BUILD_TYPE=Release

rm -rf "$stage" "$stage_x64" "$out"
mkdir -p "$out"

# stage_build FOLDER BUILD_DIR TRIPLET TAGLIB ZIP_NAME: the files of one build's release in
# FOLDER (from BUILD_DIR, with the TagLib of taglib/TAGLIB), and its portable zip ZIP_NAME in the
# release folder.
stage_build() {
  local folder=$1 build_dir=$2 triplet=$3 taglib=$4 zip_name=$5
  mkdir -p "$folder"
  "$triplet-strip" -o "$folder/Orvelle.exe" "$build_dir/app/Orvelle.exe"
  # Notepad on older Windows shows a file with bare LF line ends as one long line.
  sed 's/\r*$/\r/' "$root/README.md" >"$folder/README.txt"
  sed 's/\r*$/\r/' "$root/LICENSE" >"$folder/LICENSE.txt"
  # The licence of TagLib, which Orvelle.exe carries linked in (LICENSE.txt names it).
  sed 's/\r*$/\r/' "$builds/taglib/$taglib/install/COPYING.LGPL" >"$folder/TagLib-LICENSE.txt"
  (cd "$folder" && zip -q -X -D "$out/$zip_name" Orvelle.exe README.txt LICENSE.txt TagLib-LICENSE.txt)
}
stage_build "$stage" "$build" i686-w64-mingw32 win "Orvelle-$version-portable.zip"
stage_build "$stage_x64" "$build_x64" x86_64-w64-mingw32 win64 "Orvelle-$version-x64-portable.zip"

setup_file=$out/Orvelle-$version-setup.exe
makensis -V2 -WX -DVERSION="$version" -DPUBLISHER="$publisher" -DCOPYRIGHT="$copyright" \
  -DSTAGE="$stage" -DSTAGE_X64="$stage_x64" -DOUTFILE="$setup_file" "$root/installer/orvelle.nsi"

echo "Release $version in $out:"
for file in "$out"/*; do printf '  %s  %s bytes\n' "$(basename "$file")" "$(stat -c %s "$file")"; done

if [ $run_tests -eq 1 ]; then
  # Both, also when the first fails: each says what it found.
  status=0
  bash "$root/tests/release/test.sh" "$out" "$version" "$build/test" win32 || status=1
  bash "$root/tests/release/test.sh" "$out" "$version" "$build/test-x64" win64 || status=1
  exit $status
fi
