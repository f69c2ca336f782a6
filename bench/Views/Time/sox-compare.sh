#!/usr/bin/env bash
# Makes a 2 h 48 kHz stereo 16-bit WAV file (once), times `sox in.wav -n stat` on it, then runs
# the wave summary benchmarks on the same file.
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
wave=${TSV_BENCH_WAVE:-${TMPDIR:-/tmp}/tsv-wavesum-2h.wav}
[[ -f "$wave" ]] || sox -n -r 48000 -c 2 -b 16 "$wave" synth 7200 sine 220 sine 330 vol 0.5
echo "== sox stat"
/usr/bin/time -f "sox stat: %e s wall, %U s user" sox "$wave" -n stat 2>&1 | tail -n 3
echo "== bench_ViewsTime"
TSV_BENCH_WAVE="$wave" "${BENCH:-$top/build/bench/bench/bench_ViewsTime}"
