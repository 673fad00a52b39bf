#!/usr/bin/env bash
# Builds the benchmark and runs it under Wine in the build folder's private session: the
# playlist's operations in the real main window with 1,000, 10,000 and 100,000 entries,
# against baselines measured in the same run. It takes several minutes.
#   bash scripts/bench.sh [--runs N]      (ORVELLE_BUILD chooses the build folder)
# It measures the x86 build, or the x64 one with ORVELLE_ARCH=x64 or where this machine runs
# no 32-bit code; its table says which.
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/lib.sh"
bash "$root/scripts/bootstrap.sh"
# After the bootstrap: whether 32-bit code runs is tried with Wine's own.
choose_windows_arch
build=$(windows_build_dir)
build_windows_target "$build" orvelle_bench

start_wine_session "$build"
bash "$root/tests/wine/run-in-wine.sh" "$build" "$build/bench/orvelle_bench.exe" "$@"
