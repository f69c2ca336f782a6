#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 60). Only the fuzz targets and the libraries they link
# are built. Corpora and crash files stay in build/fuzz/.
set -euo pipefail
source "$(dirname "$0")/env.sh"
"$top/scripts/install-deps.sh"
seconds=${1:-60}
build="$top/build/fuzz"
configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTSV_BUILD_TESTS=OFF -DTSV_BUILD_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build" -j "$jobs" --target fuzzers
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
[[ ${#targets[@]} -gt 0 ]] || { echo "No fuzz targets built." >&2; exit 1; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# An undefined behaviour report is a failure whatever options the caller gave.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}:halt_on_error=1"
status=0
for target in "${targets[@]}"; do
  # the build folder of fuzz/ also holds moc's folders beside the programs
  [[ -f "$target" && -x "$target" ]] || continue
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  seeds="$top/fuzz/seeds/${name#fuzz_}"
  mkdir -p "$corpus" "$build/crashes/$name"
  echo "== $name for ${seconds}s"
  args=(-max_total_time="$seconds" -artifact_prefix="$build/crashes/$name/" "$corpus")
  [[ -d "$seeds" ]] && args+=("$seeds")
  # TSV_FUZZ_QUIET=1 keeps libFuzzer's output in a log and shows it only on failure
  if [[ "${TSV_FUZZ_QUIET:-0}" == 1 ]]; then
    log="$build/crashes/$name.log"
    if "$target" "${args[@]}" >"$log" 2>&1; then
      grep -E '^Done [0-9]+ runs' "$log" || true
    else
      tail -n 60 "$log"; status=1
    fi
  else
    "$target" "${args[@]}" || status=1
  fi
done
exit $status
