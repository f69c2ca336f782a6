#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all. Extra arguments go to
# every benchmark program (for example --benchmark_filter=FFT).
set -euo pipefail
source "$(dirname "$0")/env.sh"
"$top/scripts/install-deps.sh"
build="$top/build/bench"
configure "$build" -DCMAKE_BUILD_TYPE=Release -DTSV_BUILD_TESTS=OFF -DTSV_BUILD_BENCH=ON
cmake --build "$build" -j "$jobs"
shopt -s nullglob
programs=("$build"/bench/bench_*)
[[ ${#programs[@]} -gt 0 ]] || { echo "No benchmarks built." >&2; exit 1; }
for program in "${programs[@]}"; do
  echo "== $(basename "$program")"
  "$program" "$@"
done
