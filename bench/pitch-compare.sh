#!/usr/bin/env bash
# Times the pitch track of one hour of 44.1 kHz mono audio three ways with the same hop (441 frames,
# 10 ms): our pitch cache benchmark, Praat's "To Pitch" and aubio's aubiopitch. Writes the test file
# with sox into a temporary folder and prints the three wall times side by side.
# Needs a Release benchmark build: build/pitch-bench (or BENCH_DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bench_dir=${BENCH_DIR:-$top/build/pitch-bench}
work=$(mktemp -d /tmp/tsv-pitch-compare-XXXXXX)
trap 'rm -rf "$work"' EXIT

seconds=3600
rate=44100
hop=441
sox -n -r $rate -c 1 -b 16 "$work/test.wav" synth $seconds sawtooth 220 vol 0.5
sox "$work/test.wav" -t f32 -e floating-point -b 32 "$work/test.f32"

wall() { # prints the wall seconds of a command
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

ours=$(TSV_PITCH_BENCH_RAW="$work/test.f32" "$bench_dir/bench/bench_Analysis" \
  --benchmark_filter=pitchCacheOneHour --benchmark_format=csv 2>/dev/null \
  | awk -F, '/pitchCacheOneHour/ { print $3 }')

cat >"$work/pitch.praat" <<PRAAT
sound = Read from file: "$work/test.wav"
pitch = To Pitch: $(echo "$hop / $rate" | bc -l), 65, 1400
frames = Get number of frames
appendFile: "$work/praat-frames.txt", frames
PRAAT
praat_s=$(wall praat --run "$work/pitch.praat")
# A run that made no pitch object leaves no frame count: its time is not a pitch track's.
echo "praat pitch frames: $(cat "$work/praat-frames.txt" 2>/dev/null || echo none)"
aubio_s=$(wall aubiopitch -i "$work/test.wav" -r $rate -B 2048 -H $hop -p yinfft)

printf '%-28s %12s %14s\n' "pitch track of ${seconds} s" "wall (s)" "real time (x)"
for row in "tonaspect pitch cache:$ours" "praat To Pitch:$praat_s" "aubiopitch (yinfft):$aubio_s"; do
  name=${row%%:*}
  t=${row#*:}
  printf '%-28s %12.2f %14.0f\n' "$name" "$t" "$(echo "$seconds / $t" | bc -l)"
done
