#!/usr/bin/env bash
# Runs a test program with a PulseAudio daemon of its own, set up as scripts/test.sh sets up the
# shared one (null sink "tsv_sink" and null source "tsv_source" as defaults). Suites that add and
# remove devices, or whose cases count and index them, then run beside each other and beside
# every other suite. The daemon and its runtime folder go when the program ends.
set -u
runtime=$(mktemp -d "${TMPDIR:-/tmp}/tsv-pulse-XXXXXX")
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_SERVER="unix:$runtime/pulse/native"
unset PULSE_SINK PULSE_SOURCE
XDG_RUNTIME_DIR="$runtime" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
  --use-pid-file=no --log-target=stderr --log-level=error \
  -L "module-native-protocol-unix auth-anonymous=1" \
  -L "module-null-sink sink_name=tsv_sink rate=48000" \
  -L "module-null-source source_name=tsv_source rate=48000" \
  -L module-always-sink 2>"$runtime/pulse.log" &
daemon=$!
cleanup() {
  kill "$daemon" 2>/dev/null && wait "$daemon" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
for _ in $(seq 200); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$daemon" 2>/dev/null || break
  sleep 0.05
done
if ! pactl set-default-sink tsv_sink || ! pactl set-default-source tsv_source; then
  cat "$runtime/pulse.log" >&2
  echo "The test's own PulseAudio daemon did not start" >&2
  exit 1
fi
"$@"
