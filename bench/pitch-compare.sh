#!/usr/bin/env bash
# Compares our pitch cache with aubio's aubiopitch (yinfft and yin) and Praat's "To Pitch", all at
# the same hop (441 frames, 10 ms, at 44.1 kHz):
#  - accuracy: median error (cents) and gross error rate (frames more than 50 cents off, octave
#    errors included, over every frame of the common 10 ms grid) and the share of voiced frames, on
#    synthetic sung vowels with exact f0 (bench/pitch_signals.py): a scale C3-C5 with note steps
#    and vibrato, a soprano C6 with vibrato and a low voice G2 with vibrato;
#  - speed: wall time on PITCH_COMPARE_SECONDS (default 3600) of a 220 Hz sawtooth.
# Any tracker run that fails, or that writes no pitch frames, fails the script.
# Needs a Release benchmark build: build/pitch-bench (or BENCH_DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bench_dir=${BENCH_DIR:-$top/build/pitch-bench}
bench=$bench_dir/bench/bench_Analysis
seconds=${PITCH_COMPARE_SECONDS:-3600}
rate=44100
hop=441
# Praat's parser wants a leading zero ("0.01", never ".01").
step=$(awk -v h=$hop -v r=$rate 'BEGIN { printf "%.6f", h / r }')
work=$(mktemp -d /tmp/tsv-pitch-compare-XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "pitch-compare: $*" >&2
  exit 1
}

for tool in sox praat aubiopitch python3 awk; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[[ -x $bench ]] || fail "no benchmark build at $bench (configure $bench_dir with -DTSV_BUILD_BENCH=ON)"

# run LOG COMMAND...: runs the command with its output in LOG; fails the script when it fails.
run() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    fail "failed: $*"
  fi
}

# Each tracker writes "seconds hertz" lines (no pitch: 0 or undefined) for a WAV file.
track_ours() { # wav out
  sox "$1" -t f32 -e floating-point -b 32 "$1.f32"
  run "$2.log" env TSV_PITCH_BENCH_RAW="$1.f32" TSV_PITCH_TRACK_OUT="$2" "$bench" \
    --benchmark_filter='^pitchCacheTrack'
}
track_praat() { # wav out
  cat >"$2.praat" <<PRAAT
sound = Read from file: "$1"
pitch = To Pitch: $step, 65, 1400
frames = Get number of frames
for i to frames
  t = Get time from frame number: i
  f = Get value in frame: i, "Hertz"
  appendFileLine: "$2", fixed$ (t, 6), " ", f
endfor
PRAAT
  run "$2.log" praat --run "$2.praat"
}
track_aubio() { # method wav out
  run "$3.log" aubiopitch -i "$2" -r $rate -B 2048 -H $hop -p "$1"
  cp "$3.log" "$3"
}

# Half the analysis window of each tracker: a frame whose window spans a note change may give
# either note.
trackers=("ours" "praat" "yinfft" "yin")
declare -A label=([ours]="tonaspect pitch cache" [praat]="praat To Pitch (ac)" [yinfft]="aubiopitch yinfft"
  [yin]="aubiopitch yin")
declare -A half=([ours]=$(awk -v r=$rate 'BEGIN { print 512 / r }') [praat]=$(awk 'BEGIN { print 1.5 / 65 }')
  [yinfft]=$(awk -v r=$rate 'BEGIN { print 1024 / r }') [yin]=$(awk -v r=$rate 'BEGIN { print 1024 / r }'))

make_track() { # tracker wav out
  case $1 in
    ours) track_ours "$2" "$3" ;;
    praat) track_praat "$2" "$3" ;;
    *) track_aubio "$1" "$2" "$3" ;;
  esac
  [[ -s $3 ]] || fail "${label[$1]} wrote no pitch frames for $(basename "$2")"
}

signals=(scale soprano low)
python3 "$top/bench/pitch_signals.py" write "$work"
declare -A scores
for tracker in "${trackers[@]}"; do
  for signal in "${signals[@]}"; do
    make_track "$tracker" "$work/$signal.wav" "$work/$tracker-$signal.txt"
    scores[$tracker-$signal]=$(python3 "$top/bench/pitch_signals.py" score "$signal" \
      "$work/$tracker-$signal.txt" "${half[$tracker]}")
  done
done

# Speed: wall time of each tracker on the long file.
sox -n -r $rate -c 1 -b 16 "$work/long.wav" synth "$seconds" sawtooth 220 vol 0.5
declare -A wall
for tracker in "${trackers[@]}"; do
  start=$(date +%s.%N)
  make_track "$tracker" "$work/long.wav" "$work/$tracker-long.txt"
  end=$(date +%s.%N)
  wall[$tracker]=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
done

echo "Pitch trackers at a 10 ms hop. Per signal: median error (cents) / gross errors (% of frames"
echo "more than 50 cents off) / voiced frames (%) [time offset applied, ms]."
printf '%-24s %9s %8s' "tracker" "wall (s)" "x real"
for signal in "${signals[@]}"; do printf ' %-26s' "$signal"; done
printf '\n'
for tracker in "${trackers[@]}"; do
  printf '%-24s %9.2f %8.0f' "${label[$tracker]}" "${wall[$tracker]}" \
    "$(awk -v s="$seconds" -v t="${wall[$tracker]}" 'BEGIN { print s / t }')"
  for signal in "${signals[@]}"; do
    read -r median gross voiced offset <<<"${scores[$tracker-$signal]}"
    printf ' %-26s' "$median / $gross / $voiced [$offset]"
  done
  printf '\n'
done
echo "(speed: ${seconds} s of a 220 Hz sawtooth; the wall time of ours includes writing the track)"
