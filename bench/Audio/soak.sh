#!/usr/bin/env bash
# Plays and records for TSV_AUDIO_SOAK_SECONDS (default 600) through PortAudio on a private
# PulseAudio daemon (null sink and null source), with a main thread recording, editing and saving
# and an analysis thread reading, and prints the output underruns and the callback times.
# Builds bench_Audio in Release in TSV_BUILD_DIR (default build/bench) first.
set -euo pipefail
source "$(dirname "$0")/../../scripts/env.sh"
build="${TSV_BUILD_DIR:-$top/build/bench}"
configure "$build" -DCMAKE_BUILD_TYPE=Release -DTSV_BUILD_TESTS=OFF -DTSV_BUILD_BENCH=ON
cmake --build "$build" -j "$jobs" --target bench_Audio

runtime=$(mktemp -d /tmp/tsv-soak-XXXXXX)
export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_SERVER="unix:$runtime/pulse/native"
pulse_pid=""
cleanup() {
  [[ -n "$pulse_pid" ]] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  -L "module-native-protocol-unix auth-anonymous=1" \
  -L "module-null-sink sink_name=soak_sink rate=48000" \
  -L "module-null-source source_name=soak_source rate=48000" \
  -L module-always-sink >"$runtime/pulse.log" 2>&1 &
pulse_pid=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null || { cat "$runtime/pulse.log"; echo "PulseAudio did not start" >&2; exit 1; }
pactl set-default-sink soak_sink
pactl set-default-source soak_source

TSV_AUDIO_SOAK_SECONDS=${TSV_AUDIO_SOAK_SECONDS:-600} \
  "$build/bench/bench_Audio" --benchmark_filter=PlayAndRecordSoak "$@"
