#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitizer build of the tests (build/test,
# or TSV_BUILD_DIR) and runs each for the given number of seconds (default 60).
# Only the fuzz targets and the libraries they link are built. Corpora and
# crash files stay in that build folder's corpus/ and crashes/.
set -euo pipefail
source "$(dirname "$0")/env.sh"
"$top/scripts/install-deps.sh"
seconds=${1:-60}
build="${TSV_BUILD_DIR:-$top/build/test}"
configure_sanitized "$build" ON
cmake --build "$build" -j "$jobs" --target fuzzers
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
[[ ${#targets[@]} -gt 0 ]] || { echo "No fuzz targets built." >&2; exit 1; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}
# An undefined behaviour report is a failure whatever options the caller gave.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}:halt_on_error=1"
# The targets run side by side, up to $jobs at a time, each with a log of its own; the logs are
# shown in order once all have ended (with TSV_FUZZ_QUIET=1 only a failure's tail and each
# target's closing line).
fuzz_one() {
  local target=$1 name corpus seeds args
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  seeds="$top/fuzz/seeds/${name#fuzz_}"
  mkdir -p "$corpus" "$build/crashes/$name"
  args=(-max_total_time="$seconds" -artifact_prefix="$build/crashes/$name/" "$corpus")
  [[ -d "$seeds" ]] && args+=("$seeds")
  "$target" "${args[@]}" >"$build/crashes/$name.log" 2>&1
}
ran=()
for target in "${targets[@]}"; do
  # the build folder of fuzz/ also holds moc's folders beside the programs
  [[ -f "$target" && -x "$target" ]] || continue
  while (( $(jobs -rp | wc -l) >= jobs )); do wait -n || true; done
  name=$(basename "$target")
  rm -f "$build/crashes/$name.status"
  ( code=0; fuzz_one "$target" || code=$?; echo "$code" >"$build/crashes/$name.status" ) &
  ran+=("$name")
done
wait
status=0
for name in "${ran[@]}"; do
  log="$build/crashes/$name.log"
  echo "== $name for ${seconds}s"
  if [[ "$(cat "$build/crashes/$name.status" 2>/dev/null)" == 0 ]]; then
    if [[ "${TSV_FUZZ_QUIET:-0}" == 1 ]]; then grep -E '^Done [0-9]+ runs' "$log" || true; else cat "$log"; fi
  else
    tail -n 60 "$log"; status=1
  fi
done
exit $status
