#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 60). Corpora and crash files stay in build/fuzz/.
set -euo pipefail
source "$(dirname "$0")/env.sh"
"$top/scripts/install-deps.sh"
seconds=${1:-60}
build="$top/build/fuzz"
configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTSV_BUILD_TESTS=OFF -DTSV_BUILD_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build" -j "$jobs"
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
[[ ${#targets[@]} -gt 0 ]] || { echo "No fuzz targets built." >&2; exit 1; }
status=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  seeds="$top/fuzz/seeds/${name#fuzz_}"
  mkdir -p "$corpus" "$build/crashes/$name"
  echo "== $name for ${seconds}s"
  args=(-max_total_time="$seconds" -artifact_prefix="$build/crashes/$name/" "$corpus")
  [[ -d "$seeds" ]] && args+=("$seeds")
  "$target" "${args[@]}" || status=1
done
exit $status
