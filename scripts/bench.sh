#!/usr/bin/env bash
# Builds the benchmark and runs it under Wine in the build folder's private session: the
# playlist's operations in the real main window with 1,000, 10,000 and 100,000 entries,
# against baselines measured in the same run. It takes several minutes.
#   bash scripts/bench.sh [--runs N]      (ORVELLE_BUILD chooses the build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVELLE_BUILD:-$root/build}

bash "$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build/win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/win" -j "$(nproc)" --target orvelle_bench

trap 'bash "$root/tests/wine/session.sh" stop "$build/win"' EXIT
bash "$root/tests/wine/session.sh" start "$build/win"
bash "$root/tests/wine/run-in-wine.sh" "$build/win" "$build/win/bench/orvelle_bench.exe" "$@"
