#!/usr/bin/env bash
# Runs one fuzz target for longer than the test run does:
#   scripts/fuzz.sh TARGET SECONDS      TARGET: text_playlist, m3u or player_command
# Builds the native tree first (clang, with sanitizers) into $ORVELLE_BUILD/native. New inputs
# gather under the build, so the committed seeds stay as they are; a failing input is saved
# there too and its path printed.
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/lib.sh"
target=${1:?"usage: $0 TARGET SECONDS (TARGET: text_playlist, m3u, player_command)"}
seconds=${2:?"usage: $0 TARGET SECONDS"}
build=$builds/native
seeds=$root/tests/fuzz/corpus/$target
[ -d "$seeds" ] || { echo "No fuzz target '$target' (no seeds in $seeds)" >&2; exit 2; }

configure_native_build "$build"
cmake --build "$build" -j "$(nproc)" --target "fuzz_$target"

work=$build/tests/fuzz/long-run
corpus=$work/corpus/$target
artifacts=$work/artifacts/$target
mkdir -p "$corpus" "$artifacts"
cp -R "$seeds/." "$corpus"
more=()
if [ "$target" = m3u ]; then more=("$root/tests/fixtures/m3u"); fi

"$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus" "${more[@]}"
echo "Corpus: $corpus ($(find "$corpus" -type f | wc -l) inputs); failing inputs, if any: $artifacts"
