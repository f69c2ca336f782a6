#!/usr/bin/env bash
# Start-up of tonaspect-video beside praat (sound editor with its spectrogram), audacity
# (spectrogram view) and sonic-visualiser (a spectrogram pane), side by side in one run:
#  - mapped: exec to the first viewable top-level window of the program's process (looked for
#    every 10 ms);
#  - drawn: exec to the picture drawn and stable: the screen, grabbed ten times a second (through
#    shared memory, by bench/Support/screen_hash.c), stays identical for STARTUP_STABLE_MS
#    (default 2000) after the window mapped; the figure is the time of the first grab of that
#    still run;
#  - RSS: the peak of the summed resident set of the whole process tree (its session), sampled
#    with every grab;
#  - CPU: the CPU-seconds of the process tree up to the first still grab.
# Each program starts without a file, with a 60 s WAV and with a 1 h WAV (a sung vowel, mono
# 44.1 kHz; STARTUP_LONG_S sets its length), STARTUP_RUNS times (default 5; the table gives
# medians), each run under an Xvfb of its own, in a fresh HOME, pinned with taskset to
# STARTUP_CORES (default 8-14), after one untimed run that warms the page cache. Our program is
# also timed to its "completed initialization" log line, and opening the 1 h file a second time
# with the caches of the first run on disk.
# The runs alternate: each round runs every program on every file once.
# STARTUP_PROGRAMS picks the programs (default: all four); a peer that is not installed is
# skipped with a note on how to install it (they are for this benchmark only:
#   apt-get install -y --no-install-recommends praat audacity sonic-visualiser).
# STARTUP_BASELINE=PATH adds another build of our program (an earlier commit's, say) to the
# table as "tonaspect-video (baseline)".
# STARTUP_MARKER_FILES=N starts our program on a marker database of N files, written by
# bench_Markers (default 0: none).
# Builds in Release in build/release (or STARTUP_BUILD_DIR); installs its own tools when missing.
set -euo pipefail
source "$(dirname "$0")/../scripts/env.sh"
build=${STARTUP_BUILD_DIR:-$top/build/release}
runs=${STARTUP_RUNS:-5}
timeout_s=${STARTUP_TIMEOUT:-120}
stable_ms=${STARTUP_STABLE_MS:-2000}
cores=${STARTUP_CORES:-8-14}
long_s=${STARTUP_LONG_S:-3600}
marker_files=${STARTUP_MARKER_FILES:-0}
read -r -a programs <<<"${STARTUP_PROGRAMS:-tonaspect-video praat audacity sonic-visualiser}"
program=$build/bin/tonaspect-video

fail() {
  echo "startup-compare: $*" >&2
  exit 1
}

# The tools of this script come from Debian; the peers are only reported when missing.
declare -A package_of=([xdotool]=xdotool [xwd]=x11-apps [Xvfb]=xvfb [sox]=sox [setsid]=util-linux
  [taskset]=util-linux [cc]=gcc)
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
present=()
for name in "${programs[@]}"; do
  if [[ $name == tonaspect-video ]] || command -v "$name" >/dev/null; then
    present+=("$name")
  else
    echo "startup-compare: $name is not installed, skipped" \
      "(apt-get install -y --no-install-recommends $name)" >&2
  fi
done
[[ -n ${STARTUP_BASELINE:-} ]] && present+=(tonaspect-video-baseline)
programs=("${present[@]}")

targets=(tonaspect-video)
((marker_files > 0)) && targets+=(bench_Markers)
mkdir -p "$build"
configure "$build" -DCMAKE_BUILD_TYPE=Release -DTSV_BUILD_TESTS=OFF -DTSV_BUILD_BENCH=ON \
  >"$build/startup-compare-configure.log" 2>&1 || { cat "$build/startup-compare-configure.log" >&2; fail "configure failed"; }
cmake --build "$build" --target "${targets[@]}" -j "$jobs"
[[ -x $program ]] || fail "no program at $program"
grabber=$build/screen_hash
cc -O2 -o "$grabber" "$top/bench/Support/screen_hash.c" -lX11 -lXext || fail "could not build screen_hash"

work=$(mktemp -d /tmp/tsv-startup-compare-XXXXXX)
xvfb_pid=""
running=""
cleanup() {
  if [[ -n $running ]]; then kill -KILL -- "-$running" 2>/dev/null || true; fi
  if [[ -n ${GRAB_PID:-} ]]; then kill "$GRAB_PID" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# start_display / stop_display: an Xvfb of this run's own; Xvfb picks a free number (-displayfd).
start_display() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
  [[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n1 "$work/display")"
  coproc GRAB { exec "$grabber"; }
}
# grab: sets hash to that of the screen's pixels now.
grab() {
  echo >&"${GRAB[1]}"
  read -r hash <&"${GRAB[0]}" || fail "screen_hash ended"
}
stop_display() {
  local grabber_pid=$GRAB_PID
  eval "exec ${GRAB[1]}>&-"
  wait "$grabber_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

# The files: a 60 s and a long recording of a sung vowel (a glottal-like pulse train gliding
# from 200 to 240 Hz through the band of the first formants).
vowel() { sox -n -r 44100 -c 1 -b 16 "$1" synth "$2" sawtooth 200-240 gain -10 sinc -n 256 300-3500; }
short_wav=$work/vowel-60s.wav
long_wav=$work/vowel-long.wav
vowel "$short_wav" 60
vowel "$long_wav" "$long_s"

# The data folder of our program under a HOME, as QStandardPaths gives it with XDG_DATA_HOME.
data_folder() { echo "$1/.local/share/Wendo Software/Tonaspect Video"; }

# One pristine HOME per program; every run starts in a fresh copy of it.
for name in "${programs[@]}"; do
  mkdir -p "$work/template-$name/.config"
done
if ((marker_files > 0)); then
  ours_data=$(data_folder "$work/template-tonaspect-video")
  mkdir -p "$ours_data"
  TSV_STARTUP_DB_OUT="$ours_data/tsyMetaData.db" "$build/bench/bench_Markers" \
    --benchmark_filter="^BM_WriteStartupDatabase/$marker_files/" >"$work/db.log" 2>&1 ||
    { cat "$work/db.log" >&2; fail "could not write the marker database"; }
  [[ -s "$ours_data/tsyMetaData.db" ]] || fail "no marker database at $ours_data"
fi
# Audacity without its splash screen, the first-run notice or the update check, and with its
# temporary projects in the run's HOME, so that no run recovers what an ended run left. It is
# asked for spectrogram views of new tracks ("DefaultViewModeNew").
# Without the version of the last run in it, Audacity takes the file for a new installation's
# and shows its help screen.
audacity_version=$(dpkg-query -W -f '${Version}' audacity 2>/dev/null | sed 's/^[0-9]*://; s/[+-].*//') || true
IFS=. read -r audacity_major audacity_minor audacity_micro <<<"${audacity_version:-0.0.0}"
audacity_config() {
  printf '%s\n' "PrefsVersion=1.1.1r1" "[GUI]" "ShowSplashScreen=0" "DefaultViewModeNew=Spectrogram" \
    "[Update]" "DefaultUpdatesChecking=0" "UpdateNoticeShown=1" "[Directories]" "TempDir=$1/audacity-temp" \
    "[Version]" "Major=$audacity_major" "Minor=$audacity_minor" "Micro=${audacity_micro:-0}"
}
# Sonic Visualiser without its network question, opening the file and adding a spectrogram pane
# through its OSC script.
sv_version=$(dpkg-query -W -f '${Version}' sonic-visualiser 2>/dev/null | sed 's/-.*//') || true
mkdir -p "$work/template-sonic-visualiser/.config/sonic-visualiser"
printf '[Preferences]\nnetwork-permission-%s=false\n' "$sv_version" \
  >"$work/template-sonic-visualiser/.config/sonic-visualiser/Sonic Visualiser.conf"

# fresh_home NAME: sets home to a new copy of the program's template HOME, in place of the last.
run_index=0
home=""
fresh_home() {
  if [[ -n $home ]]; then rm -rf "$home"; fi
  run_index=$((run_index + 1))
  home="$work/home-$1-$run_index"
  cp -a "$work/template-$1" "$home"
  mkdir -p "$home/.config" "$home/.cache" "$home/run" "$home/tmp"
  chmod 700 "$home/run"
  if [[ $1 == audacity ]]; then
    mkdir -p "$home/.audacity-data" "$home/audacity-temp"
    audacity_config "$home" >"$home/.audacity-data/audacity.cfg"
  fi
}

now_us() { echo "${EPOCHREALTIME/[.,]/}"; }
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) / 1000 }'; }

# launch HOME LOG COMMAND...: starts the command pinned to the cores, in a session of its own
# with the given HOME, a temporary folder in it (our program keeps its caches there, and a run in
# a fresh HOME clears them) and no session bus; sets launched_at (µs) and running (its pid, also its
# session and process group).
launch() {
  local home=$1 log=$2
  shift 2
  launched_at=$(now_us)
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" TMPDIR="$home/tmp" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$home/run/no-bus" \
    setsid taskset -c "$cores" "$@" >"$log" 2>&1 </dev/null &
  running=$!
}

stop_running() {
  kill -TERM -- "-$running" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$running" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL -- "-$running" 2>/dev/null || true
  wait "$running" 2>/dev/null || true
  running=""
}

# tree_sample: prints the summed RSS (kB) and CPU time (clock ticks, with the children that
# were waited for) of the processes of the running session.
tree_sample() {
  local pids
  pids=$(ps -s "$running" -o pid= 2>/dev/null | tr '\n' ' ')
  [[ -n $pids ]] || { echo "0 0"; return; }
  local rss=0 ticks=0 pid
  for pid in $pids; do
    [[ -r /proc/$pid/status ]] || continue
    rss=$((rss + $(awk '/^VmRSS:/ { print $2; f = 1 } END { if (!f) print 0 }' "/proc/$pid/status" 2>/dev/null || echo 0)))
    # Fields after the parenthesised name: utime stime cutime cstime are the 12th to 15th.
    ticks=$((ticks + $(sed 's/^.*) //' "/proc/$pid/stat" 2>/dev/null | awk '{ print $12 + $13 + $14 + $15 }' || echo 0)))
  done
  echo "$rss $ticks"
}
clock_ticks=$(getconf CLK_TCK)

# time_run NAME HOME COMMAND...: runs the command until its picture stood still; sets mapped_ms,
# drawn_ms, rss_mb, cpu_s and, for our program, init_ms ("-" when the line never came).
# Returns 1 when no window shows or the picture never stands still in time.
time_run() {
  local name=$1 home=$2
  shift 2
  local log="$home/output.log" deadline t hash last_hash="" still_since=0 still_ticks=0
  local peak_rss=0 rss ticks want_init=0 data=""
  mapped_ms="" drawn_ms="" init_ms="-"
  if [[ $name == tonaspect-video* ]]; then
    want_init=1
    data=$(data_folder "$home")
  fi
  start_display
  launch "$home" "$log" "$@"
  deadline=$((launched_at + timeout_s * 1000000))
  while :; do
    t=$(now_us)
    if [[ -z $mapped_ms ]] && xdotool search --onlyvisible --pid "$running" >/dev/null 2>&1; then
      mapped_ms=$(ms_between "$launched_at" "$(now_us)")
    fi
    if ((want_init)) && grep -qs "completed initialization" "$data"/*.log; then
      init_ms=$(ms_between "$launched_at" "$(now_us)")
      want_init=0
    fi
    read -r rss ticks < <(tree_sample)
    ((rss > peak_rss)) && peak_rss=$rss
    if [[ -n $mapped_ms ]]; then
      local grabbed_at
      grabbed_at=$(now_us)
      grab
      if [[ $hash != "$last_hash" ]]; then
        last_hash=$hash
        still_since=$grabbed_at
        still_ticks=$ticks
      elif ((t - still_since >= stable_ms * 1000)); then
        drawn_ms=$(ms_between "$launched_at" "$still_since")
        break
      fi
    fi
    if ! kill -0 "$running" 2>/dev/null || ((t > deadline)); then
      echo "startup-compare: $name ${mapped_ms:+mapped but }did not stand still in time; its output:" >&2
      tail -n 20 "$log" >&2
      stop_running
      stop_display
      return 1
    fi
    # The mapping is looked for every 10 ms, the picture grabbed every 100 ms once it is mapped.
    local period=100000
    [[ -z $mapped_ms ]] && period=10000
    local rest=$((period - ($(now_us) - t)))
    ((rest > 0)) && sleep "0.$(printf '%06d' "$rest")"
  done
  [[ -n ${STARTUP_GRABS:-} ]] && xwd -root -silent >"$STARTUP_GRABS/$name-$case_name.xwd" 2>/dev/null
  rss_mb=$((peak_rss / 1024))
  cpu_s=$(awk -v t="$still_ticks" -v hz="$clock_ticks" 'BEGIN { printf "%.1f", t / hz }')
  stop_running
  stop_display
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# command_for NAME FILE: sets command to how the program opens the file ("" for none) in the
# view that the comparison asks for.
command_for() {
  local name=$1 file=$2
  case $name in
    tonaspect-video) command=("$program" ${file:+"$file"}) ;;
    tonaspect-video-baseline) command=("$STARTUP_BASELINE" ${file:+"$file"}) ;;
    praat)
      if [[ -z $file ]]; then
        command=(praat)
      else
        printf 'Read from file: "%s"\nView & Edit\n' "$file" >"$work/open.praat"
        command=(praat --new-send "$work/open.praat")
      fi
      ;;
    sonic-visualiser)
      if [[ -z $file ]]; then
        command=(sonic-visualiser)
      else
        printf '/open %s\n/add spectrogram\n' "$file" >"$work/open-$(basename "$file").osc"
        command=(sonic-visualiser --osc-script "$work/open-$(basename "$file").osc")
      fi
      ;;
    *) command=("$name" ${file:+"$file"}) ;;
  esac
}

# The runs go in rounds: each round runs every program on every file once, so that a drift of the
# machine's speed during the benchmark falls on all of them alike. A job is NAME|CASE|FILE|KEEP;
# with KEEP, every timed run starts from the HOME of the job's warming run (the caches on disk).
job_list=()
long_label="$((long_s / 60)) min WAV"
((long_s == 3600)) && long_label="1 h WAV"
for name in "${programs[@]}"; do
  job_list+=("$name|no file||" "$name|60 s WAV|$short_wav|" "$name|$long_label|$long_wav|")
  [[ $name == tonaspect-video* ]] && job_list+=("$name|$long_label, 2nd open|$long_wav|keep")
done

# The figures of each job's runs, space-separated, by job.
declare -A run_mapped run_drawn run_rss run_cpu run_init job_failed
failed=0

# warm JOB: the untimed run that warms the page cache (and keeps its HOME for KEEP).
warm() {
  local name file keep
  IFS='|' read -r name case_name file keep <<<"$1"
  command_for "$name" "$file"
  fresh_home "$name"
  if ! time_run "$name" "$home" "${command[@]}"; then
    failed=1
    job_failed[$1]=1
    return
  fi
  if [[ -n $keep ]]; then
    rm -rf "$work/kept-$name"
    cp -a "$home" "$work/kept-$name"
  fi
}

# timed JOB: one timed run; appends its figures to the job's.
timed() {
  local name file keep
  IFS='|' read -r name case_name file keep <<<"$1"
  [[ -n ${job_failed[$1]:-} ]] && return
  command_for "$name" "$file"
  if [[ -n $keep ]]; then
    rm -rf "$home"
    home="$work/home-kept-$name"
    rm -rf "$home"
    cp -a "$work/kept-$name" "$home"
    # The caches stay; the logs of the earlier run go, so that only this run's lines count.
    [[ $name == tonaspect-video* ]] && rm -f "$(data_folder "$home")"/*.log
  else
    fresh_home "$name"
  fi
  if ! time_run "$name" "$home" "${command[@]}"; then
    failed=1
    job_failed[$1]=1
    return
  fi
  run_mapped[$1]+=" $mapped_ms"
  run_drawn[$1]+=" $drawn_ms"
  run_rss[$1]+=" $rss_mb"
  run_cpu[$1]+=" $cpu_s"
  [[ $init_ms != - ]] && run_init[$1]+=" $init_ms"
  return 0
}

for job in "${job_list[@]}"; do warm "$job"; done
for _ in $(seq "$runs"); do
  for job in "${job_list[@]}"; do timed "$job"; done
done

rows=()
for job in "${job_list[@]}"; do
  IFS='|' read -r name case_name _ <<<"$job"
  if [[ -n ${job_failed[$job]:-} ]]; then
    rows+=("$name|$case_name|FAILED|FAILED|-|-|-")
    continue
  fi
  init="-"
  [[ -n ${run_init[$job]:-} ]] && init=$(median ${run_init[$job]})
  rows+=("$name|$case_name|$(median ${run_mapped[$job]})|$(median ${run_drawn[$job]})|$(median ${run_rss[$job]})|$(median ${run_cpu[$job]})|$init")
done

echo
echo "Exec to the window mapped and to the picture drawn and stable (screen still for $stable_ms ms);"
echo "peak RSS of the process tree; CPU-seconds to the still picture. Median of $runs, cores $cores."
printf '%-27s %-22s %10s %10s %9s %7s %9s\n' "program" "file" "mapped ms" "drawn ms" "RSS MB" "CPU s" "init ms"
for row in "${rows[@]}"; do
  IFS='|' read -r name case_label m d r c i <<<"$row"
  [[ $name == tonaspect-video-baseline ]] && name="tonaspect-video (baseline)"
  printf '%-27s %-22s %10s %10s %9s %7s %9s\n' "$name" "$case_label" "$m" "$d" "$r" "$c" "$i"
done
exit "$failed"
