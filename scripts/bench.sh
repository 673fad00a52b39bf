#!/usr/bin/env bash
# Builds the benchmark and runs it under Wine in the build folder's private session: the
# playlist's operations in the real main window with 1,000, 10,000 and 100,000 entries,
# against baselines measured in the same run. It takes several minutes.
#   bash scripts/bench.sh [--runs N]      (ORVELLE_BUILD chooses the build folder)
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/lib.sh"
build=$builds/win

bash "$root/scripts/bootstrap.sh"
build_windows_target "$build" orvelle_bench

start_wine_session "$build"
bash "$root/tests/wine/run-in-wine.sh" "$build" "$build/bench/orvelle_bench.exe" "$@"
