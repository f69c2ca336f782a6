#!/usr/bin/env bash
# The remote control's round trips beside mpv's JSON IPC (bench/Remote/remote_compare.py): a
# Release build of tonaspect-video in build/release (or REMOTE_COMPARE_BUILD_DIR) on an Xvfb
# display and PulseAudio daemon of this script's own, mpv with --input-ipc-server, socat for a transcript.
# REMOTE_COMPARE_COUNT sets the number of timed round trips (default 5000).
set -euo pipefail
source "$(dirname "$0")/../../scripts/env.sh"
build=${REMOTE_COMPARE_BUILD_DIR:-$top/build/release}
program=$build/bin/tonaspect-video

"$top/scripts/install-deps.sh"
mkdir -p "$build"
configure "$build" -DCMAKE_BUILD_TYPE=Release -DTSV_BUILD_TESTS=OFF >"$build/remote-compare-configure.log" 2>&1 \
  || { cat "$build/remote-compare-configure.log" >&2; exit 1; }
cmake --build "$build" --target tonaspect-video -j "$jobs"

work=$(mktemp -d /tmp/tsv-remote-compare-XXXXXX)
xvfb_pid=""
pulse_pid=""
cleanup() {
  for pid in $pulse_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# A private PulseAudio daemon with a null sink, so that the program plays.
mkdir -m 0700 "$work/pulse"
export PULSE_RUNTIME_PATH="$work/pulse" PULSE_SERVER="unix:$work/pulse/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  -L "module-native-protocol-unix auth-anonymous=1" -L "module-null-sink sink_name=compare_sink rate=48000" \
  -L module-always-sink >"$work/pulse.log" 2>&1 &
pulse_pid=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink compare_sink
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "remote-compare: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(cat "$work/display") python3 "$top/bench/Remote/remote_compare.py" "$program" "${REMOTE_COMPARE_COUNT:-5000}"
