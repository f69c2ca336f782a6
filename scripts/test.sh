#!/usr/bin/env bash
# Installs what is missing, builds every test and the libFuzzer targets with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs them all under ctest with a PulseAudio
# daemon of their own (null sink and null source) and, without a display, Xvfb.
# Extra arguments go to ctest (for example -R '^Core\.').
#
# TSV_SANITIZE=thread builds with ThreadSanitizer instead (in build/tsan unless
# TSV_BUILD_DIR says otherwise). A whole run with the default sanitizers (no
# TSV_TARGETS) also runs each fuzz target for TSV_FUZZ_SECONDS (default 5)
# through scripts/fuzz.sh; with no
# ctest arguments either, it runs the suites whose threads share the documents
# (Analysis, Audio, AudioFiles, Engine, Session) once more after the tests, under
# ThreadSanitizer, building only their targets in build/tsan; before that it builds the Release
# program in build/release as scripts/run.sh does and runs every outside test (EndToEnd.) against
# it. TSV_FUZZ=1 or 0, TSV_RELEASE=1 or 0 and TSV_TSAN=1 or 0 ask for these steps or skip them in
# any run (TSV_RELEASE=1 with ctest arguments runs the chosen tests against Release).
set -euo pipefail
source "$(dirname "$0")/env.sh"
source "$top/tests/TestSupport/session-bus.sh"
"$top/scripts/install-deps.sh"

# TSV_BUILD_DIR and TSV_TARGETS let a developer build and run a part alone.
sanitize=${TSV_SANITIZE:-ON}
case "$sanitize" in
  ON) default_build="$top/build/test" ;;
  thread) default_build="$top/build/tsan" ;;
  *) echo "TSV_SANITIZE must be ON or thread, not '$sanitize'" >&2; exit 2 ;;
esac
build="${TSV_BUILD_DIR:-$default_build}"
configure_sanitized "$build" "$sanitize"
targets=()
for t in ${TSV_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j "$jobs" "${targets[@]}"

# intercept_tls_get_addr=0: this sanitizer runtime's __tls_get_addr interceptor takes a malloc'd
# TLS block at a certain page offset for a glibc header of before 2.25 and reads the words before
# it, which now and then crashes the leak checker's tracer at exit ("Tracer caught signal 11").
# Allocation stacks come from the frame pointers (the default, fast unwinding): the slow unwinder
# on every allocation cost each test process about 0.8 CPU-seconds of start-up alone, half of all
# test time, and the suppressions match the libraries' own frames either way.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:malloc_context_size=12:handle_abort=1:intercept_tls_get_addr=0}
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$top/tests/tsan.supp}
export QT_QPA_PLATFORM=xcb
export QSG_RHI_BACKEND=opengl

# A private PulseAudio daemon: its runtime folder is ours alone, and it stops
# with this script.
runtime=$(mktemp -d /tmp/tsv-pulse-XXXXXX)
export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_SERVER="unix:$runtime/pulse/native"
export HOME_BEFORE_TESTS="$HOME"
pulse_pid=""
xvfb_pid=""
bus_pid=""
cleanup() {
  for pid in $pulse_pid $xvfb_pid $bus_pid; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  rm -rf "$runtime"
}
trap cleanup EXIT
# A private session bus for every process of the run. Without an address libdbus "autolaunches": it forks and execs dbus-launch, and a fork
# in a test process of several threads can copy a lock of the sanitizer's allocator that another
# thread held, which hangs the child and the test for good.
start_session_bus "$runtime" || exit 1
bus_pid=$session_bus_pid
# The sound daemons stay off the buses (an address that fails at once): each would take the same
# name on the bus, which only one may hold.
DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/no-bus" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  -L "module-native-protocol-unix auth-anonymous=1" \
  -L "module-null-sink sink_name=tsv_sink rate=48000" \
  -L "module-null-source source_name=tsv_source rate=48000" \
  -L module-always-sink >"$runtime/pulse.log" 2>&1 &
pulse_pid=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null || { cat "$runtime/pulse.log"; echo "PulseAudio did not start" >&2; exit 1; }
pactl set-default-sink tsv_sink
pactl set-default-source tsv_source

# Without a display, an Xvfb of our own; it picks a free display number
# itself (-displayfd), so runs side by side never share one; -noreset keeps
# it from restarting (and refusing connections) whenever its last client leaves.
if [[ -z "${DISPLAY:-}" ]]; then
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$runtime/display" 2>"$runtime/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s "$runtime/display" ]] && break; sleep 0.1; done
  [[ -s "$runtime/display" ]] || { cat "$runtime/xvfb.log"; echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$runtime/display")"
fi

# The fuzz targets are built and run briefly so that they keep building; this
# runs first so that the test summaries close the output.
fuzz_default=0
[[ -z "${TSV_TARGETS:-}" && "$sanitize" == ON ]] && fuzz_default=1
fuzz_status=0
if [[ "${TSV_FUZZ:-$fuzz_default}" == 1 ]]; then
  fuzz_build=$top/build/test
  [[ "$sanitize" == ON ]] && fuzz_build=$build
  TSV_BUILD_DIR="$fuzz_build" TSV_FUZZ_QUIET=1 "$top/scripts/fuzz.sh" "${TSV_FUZZ_SECONDS:-5}" || fuzz_status=$?
  [[ $fuzz_status -eq 0 ]] || echo "Fuzz targets failed (status $fuzz_status)" >&2
fi

# Every test runs once and a failure fails the run. TSV_REPEAT sets ctest's --repeat
# (until-fail:10 hunts for a flaky test, until-pass:2 gives each failure a second try).
# Each ctest run's output is kept in a log, so that the end of the output can list every test
# that failed a try, also those that passed on a later one.
logs=()
declare -A log_labels=()
# run_ctest <log> <label> <ctest args...>: the label marks the run's lines among the failed tries.
run_ctest() {
  local log=$1 label=$2; shift 2
  logs+=("$log")
  log_labels[$log]=$label
  ctest "$@" 2>&1 | tee "$log"
}
# ctest starts the slowest tests first once it knows how long each takes; a fresh build folder
# starts from the times kept in the tree, so that no long test is left to run alone at the end.
cost_data="$build/Testing/Temporary/CTestCostData.txt"
if [[ ! -s "$cost_data" && -s "$top/tests/ctest-cost-data.txt" ]]; then
  mkdir -p "$(dirname "$cost_data")"
  cp "$top/tests/ctest-cost-data.txt" "$cost_data"
fi
test_status=0
repeat=()
[[ -n "${TSV_REPEAT:-}" ]] && repeat=(--repeat "$TSV_REPEAT")
# The playback speed tests measure what is heard against the clock, which the sanitizers' slowdown
# keeps only while nothing else runs: a whole run gives them the machine alone, after the others.
realtime='^Engine\.(Speeds/SpeedTable|SpeedPlaybackTest)\.'
if [[ $# -eq 0 ]]; then
  run_ctest "$build/ctest.log" "" --test-dir "$build" -j "$jobs" --output-on-failure --timeout 600 \
    "${repeat[@]}" -E "$realtime" || test_status=$?
  run_ctest "$build/ctest-realtime.log" "" --test-dir "$build" --output-on-failure --timeout 600 \
    "${repeat[@]}" -R "$realtime" || test_status=$?
else
  run_ctest "$build/ctest.log" "" --test-dir "$build" -j "$jobs" --output-on-failure --timeout 600 \
    "${repeat[@]}" "$@" || test_status=$?
fi

# The outside tests once more against the program users start: the Release build, configured and
# built as scripts/run.sh does it, whose timing differs from the sanitizer build's. The tests
# themselves stay the sanitizer build's (TSV_PROGRAM_UNDER_TEST names the program they start).
release_default=0
[[ -z "${TSV_TARGETS:-}" && "$sanitize" == ON && $# -eq 0 ]] && release_default=1
release_status=0
if [[ "${TSV_RELEASE:-$release_default}" == 1 ]]; then
  release_build="$top/build/release"
  configure "$release_build" -DCMAKE_BUILD_TYPE=Release -DTSV_BUILD_TESTS=OFF
  cmake --build "$release_build" --target tonaspect-video -j "$jobs"
  release_args=(-R '^EndToEnd\.')
  [[ $# -gt 0 ]] && release_args=("$@")
  TSV_PROGRAM_UNDER_TEST="$release_build/bin/tonaspect-video" \
    run_ctest "$build/ctest-release.log" "(Release) " --test-dir "$build" -j "$jobs" --output-on-failure \
    --timeout 600 "${repeat[@]}" "${release_args[@]}" || release_status=$?
fi

# ThreadSanitizer's run of the threaded suites, with no second try: a race is a failure. The
# playback speed tests run alone again, after the others.
tsan_default=0
[[ -z "${TSV_TARGETS:-}" && "$sanitize" == ON && $# -eq 0 ]] && tsan_default=1
tsan_status=0
if [[ "${TSV_TSAN:-$tsan_default}" == 1 ]]; then
  tsan_build="$top/build/tsan"
  configure_sanitized "$tsan_build" thread
  cmake --build "$tsan_build" -j "$jobs" \
    --target Analysis_tests --target Audio_tests --target AudioFiles_tests --target Engine_tests --target Session_tests
  tsan_suites='^(Analysis|Audio|AudioFiles|Engine|Session)\.'
  run_ctest "$tsan_build/ctest.log" "(ThreadSanitizer) " --test-dir "$tsan_build" -j "$jobs" --output-on-failure --timeout 600 \
    -R "$tsan_suites" -E "$realtime" || tsan_status=$?
  run_ctest "$tsan_build/ctest-realtime.log" "(ThreadSanitizer) " --test-dir "$tsan_build" --output-on-failure --timeout 600 \
    -R "$realtime" || tsan_status=$?
fi

failed_tries=$(for log in "${logs[@]}"; do
  grep -hE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*\*\*\*(Failed|Exception|Timeout|Not Run)' "$log" \
    | sed "s/^/${log_labels[$log]}/" || true
done)
if [[ -n "$failed_tries" ]]; then
  echo
  echo "Tests that failed a try:"
  echo "$failed_tries"
fi

for status in $test_status $release_status $tsan_status $fuzz_status; do
  [[ $status -eq 0 ]] || exit "$status"
done
