#!/usr/bin/env bash
# Start-up time of tonaspect-video beside sonic-visualiser, audacity and praat: the time from
# exec to the first mapped (viewable) top-level window of the program's process, each program
# opening the same short WAV file on an Xvfb display of this script's own.
#  - cold: a fresh HOME and, where the kernel lets us, the page cache dropped
#    (sync; echo 3 > /proc/sys/vm/drop_caches); otherwise the figures are warm only and say so;
#  - warm: the median of STARTUP_WARM_RUNS (default 5) runs straight after, each in a fresh copy
#    of the same HOME, so that no run sees what an ended run left (crash recovery, locks).
# Our program starts on a marker database of 100,000 files in its data folder, written by
# bench_Markers; its "completed initialization" log line and its --version
# (exec to exit) are timed too. The window is looked for every 5 ms with xdotool.
# Exits non-zero when a program shows no window within STARTUP_TIMEOUT seconds (default 60).
# Builds in Release in build/release (or STARTUP_BUILD_DIR); installs what is missing.
set -euo pipefail
source "$(dirname "$0")/../scripts/env.sh"
build=${STARTUP_BUILD_DIR:-$top/build/release}
warm_runs=${STARTUP_WARM_RUNS:-5}
timeout_s=${STARTUP_TIMEOUT:-60}
program=$build/bin/tonaspect-video

fail() {
  echo "startup-compare: $*" >&2
  exit 1
}

# The peer programs and the tools of this script come from Debian, installed here rather than by
# scripts/install-deps.sh, which CI runs.
"$top/scripts/install-deps.sh"
declare -A package_of=([sonic-visualiser]=sonic-visualiser [audacity]=audacity [praat]=praat
  [xdotool]=xdotool [xwininfo]=x11-utils [Xvfb]=xvfb [sox]=sox [setsid]=util-linux)
missing=()
for tool in "${!package_of[@]}"; do
  command -v "$tool" >/dev/null || missing+=("${package_of[$tool]}")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=300 update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -q \
    --no-install-recommends "${missing[@]}"
fi

mkdir -p "$build"
configure "$build" -DCMAKE_BUILD_TYPE=Release -DTSV_BUILD_TESTS=OFF -DTSV_BUILD_BENCH=ON \
  >"$build/startup-compare-configure.log" 2>&1 || { cat "$build/startup-compare-configure.log" >&2; fail "configure failed"; }
cmake --build "$build" --target tonaspect-video bench_Markers -j "$jobs"
[[ -x $program ]] || fail "no program at $program"

work=$(mktemp -d /tmp/tsv-startup-compare-XXXXXX)
xvfb_pid=""
running=""
cleanup() {
  if [[ -n $running ]]; then kill -KILL -- "-$running" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own; Xvfb picks a free number itself (-displayfd).
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"

wav=$work/voice.wav
sox -n -r 44100 -c 1 -b 16 "$wav" synth 2 sine 220 vol 0.5

# The data folder of our program under a HOME, as QStandardPaths gives it with XDG_DATA_HOME.
data_folder() { echo "$1/.local/share/Wendo Software/Tonaspect Video"; }

# One pristine HOME per program; every run starts in a fresh copy of it.
for name in tonaspect-video sonic-visualiser audacity praat; do
  mkdir -p "$work/template-$name"
done
ours_data=$(data_folder "$work/template-tonaspect-video")
mkdir -p "$ours_data"
TSV_STARTUP_DB_OUT="$ours_data/tsyMetaData.db" "$build/bench/bench_Markers" \
  --benchmark_filter='^BM_WriteStartupDatabase/100000/' >"$work/db.log" 2>&1 ||
  { cat "$work/db.log" >&2; fail "could not write the marker database"; }
[[ -s "$ours_data/tsyMetaData.db" ]] || fail "no marker database at $ours_data"

cold=1
if ! (sync && echo 3 >/proc/sys/vm/drop_caches) 2>/dev/null; then
  cold=0
  echo "startup-compare: cannot drop the page cache here: the cold figures are warm (fresh HOME only)" >&2
fi

# fresh_home NAME: sets home to a new copy of the program's template HOME, in place of the last.
run_index=0
home=""
fresh_home() {
  if [[ -n $home ]]; then rm -rf "$home"; fi
  run_index=$((run_index + 1))
  home="$work/home-$1-$run_index"
  cp -a "$work/template-$1" "$home"
  mkdir -p "$home/.config" "$home/.cache" "$home/run"
  chmod 700 "$home/run"
}

ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) / 1000 }'; }

# launch HOME LOG COMMAND...: starts the command in a session of its own with the given HOME and
# no session bus; sets launched_at (µs) and running (its pid, also its process group).
launch() {
  local home=$1 log=$2
  shift 2
  launched_at=${EPOCHREALTIME/[.,]/}
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$home/run/no-bus" \
    setsid "$@" >"$log" 2>&1 </dev/null &
  running=$!
}

stop_running() {
  kill -TERM -- "-$running" 2>/dev/null || true
  for _ in $(seq 200); do
    kill -0 "$running" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL -- "-$running" 2>/dev/null || true
  wait "$running" 2>/dev/null || true
  running=""
}

# time_window NAME HOME COMMAND...: sets window_ms to the ms from exec to the first viewable
# window of the process and, for our program, init_ms to the ms to its "completed
# initialization" log line ("-" when it never came). Returns 1 when no window shows in time.
time_window() {
  local name=$1 home=$2
  shift 2
  local log="$home/output.log" deadline found_at
  window_ms=""
  init_ms="-"
  local want_init=0 data=""
  if [[ $name == tonaspect-video ]]; then
    want_init=1
    data=$(data_folder "$home")
  fi
  launch "$home" "$log" "$@"
  deadline=$((launched_at + timeout_s * 1000000))
  while :; do
    if [[ -z $window_ms ]] && xdotool search --onlyvisible --pid "$running" >/dev/null 2>&1; then
      found_at=${EPOCHREALTIME/[.,]/}
      window_ms=$(ms_between "$launched_at" "$found_at")
    fi
    if ((want_init)) && grep -qs "completed initialization" "$data"/*.log; then
      found_at=${EPOCHREALTIME/[.,]/}
      init_ms=$(ms_between "$launched_at" "$found_at")
      want_init=0
    fi
    [[ -n $window_ms ]] && ((want_init == 0)) && break
    if ! kill -0 "$running" 2>/dev/null || ((${EPOCHREALTIME/[.,]/} > deadline)); then
      [[ -n $window_ms ]] && break
      echo "startup-compare: $name showed no window; its output:" >&2
      tail -n 20 "$log" >&2
      stop_running
      return 1
    fi
    sleep 0.005
  done
  stop_running
}

# time_exit NAME HOME COMMAND...: sets exit_ms to the ms from exec to exit; fails when the
# command fails.
time_exit() {
  local name=$1 home=$2 ended
  shift 2
  launch "$home" "$home/output.log" "$@"
  local status=0
  wait "$running" || status=$?
  ended=${EPOCHREALTIME/[.,]/}
  running=""
  ((status == 0)) || { tail -n 20 "$home/output.log" >&2; return 1; }
  exit_ms=$(ms_between "$launched_at" "$ended")
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

drop_caches() {
  if ((cold)); then { sync && echo 3 >/proc/sys/vm/drop_caches; } 2>/dev/null || true; fi
}

# command_for NAME: sets command to how the program opens the WAV file.
command_for() {
  case $1 in
    tonaspect-video) command=("$program" "$wav") ;;
    praat) command=(praat --open "$wav") ;;
    *) command=("$1" "$wav") ;;
  esac
}
rows=()
failed=0
for name in tonaspect-video sonic-visualiser audacity praat; do
  command_for "$name"
  cold_ms="" warm=() init_cold="-" inits=()
  fresh_home "$name"
  drop_caches
  if time_window "$name" "$home" "${command[@]}"; then
    cold_ms=$window_ms
    init_cold=$init_ms
    for _ in $(seq "$warm_runs"); do
      fresh_home "$name"
      time_window "$name" "$home" "${command[@]}" || { failed=1; warm=(); break; }
      warm+=("$window_ms")
      [[ $init_ms != - ]] && inits+=("$init_ms")
    done
  else
    failed=1
  fi
  if [[ -z $cold_ms || ${#warm[@]} -eq 0 ]]; then
    rows+=("$name|${cold_ms:-FAILED}|FAILED")
    continue
  fi
  rows+=("$name|$cold_ms|$(median "${warm[@]}")")
  if [[ $name == tonaspect-video ]]; then
    init_warm="-"
    ((${#inits[@]})) && init_warm=$(median "${inits[@]}")
    rows+=("tonaspect-video, to \"completed initialization\"|$init_cold|$init_warm")
  fi
done

# Our --version: exec to exit.
fresh_home tonaspect-video
drop_caches
version_rows=()
if time_exit tonaspect-video "$home" "$program" --version; then
  version_cold=$exit_ms
  warm=()
  for _ in $(seq "$warm_runs"); do
    fresh_home tonaspect-video
    time_exit tonaspect-video "$home" "$program" --version || { warm=(); break; }
    warm+=("$exit_ms")
  done
  if ((${#warm[@]})); then
    version_rows+=("tonaspect-video --version (to exit)|$version_cold|$(median "${warm[@]}")")
  else
    version_rows+=("tonaspect-video --version (to exit)|$version_cold|FAILED")
    failed=1
  fi
else
  version_rows+=("tonaspect-video --version (to exit)|FAILED|FAILED")
  failed=1
fi

cold_label="cold ms"
((cold)) || cold_label="first ms (warm only)"
echo
echo "Start-up to the first mapped window, opening a 2 s WAV; our program with 100,000 files in its marker database."
printf '%-52s %22s %26s\n' "program" "$cold_label" "warm ms (median of $warm_runs)"
for row in "${rows[@]}" "${version_rows[@]}"; do
  IFS='|' read -r name c w <<<"$row"
  printf '%-52s %22s %26s\n' "$name" "$c" "$w"
done
exit "$failed"
