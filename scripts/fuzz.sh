#!/usr/bin/env bash
# Runs one fuzz target for longer than the test run does:
#   scripts/fuzz.sh TARGET SECONDS      TARGET: text_playlist, m3u or player_command
# Builds the native tree first (clang, with sanitizers) into $ORVELLE_BUILD/native. New inputs
# gather under the build, so the committed seeds stay as they are; a failing input is saved
# there too and its path printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?"usage: $0 TARGET SECONDS (TARGET: text_playlist, m3u, player_command)"}
seconds=${2:?"usage: $0 TARGET SECONDS"}
build=${ORVELLE_BUILD:-$root/build}/native
seeds=$root/tests/fuzz/corpus/$target
[ -d "$seeds" ] || { echo "No fuzz target '$target' (no seeds in $seeds)" >&2; exit 2; }

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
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
