#!/usr/bin/env bash
# with-private-servers.sh [--display] program args...
# Runs a test program with a PulseAudio daemon of its own, set up as scripts/test.sh sets up the
# shared one (null sink "tsv_sink" and null source "tsv_source" as defaults), and with --display
# also with an X display of its own (Xvfb, 1920 x 1080). Suites that add and remove devices, or
# whose cases count and index them, then run beside each other and beside every other suite; and
# no case's windows see the pointer, the keyboard focus or the windows of a case run beside it.
# It also gets a D-Bus session bus of its own. The servers and their runtime folder go when the
# program ends.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/session-bus.sh"
display=0
if [[ "${1:-}" == --display ]]; then
  display=1
  shift
fi
runtime=$(mktemp -d "${TMPDIR:-/tmp}/tsv-servers-XXXXXX")
session_bus_pid=""
start_session_bus "$runtime" || { rm -rf "$runtime"; exit 1; }
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_SERVER="unix:$runtime/pulse/native"
unset PULSE_SINK PULSE_SOURCE
# The daemon stays off the bus (an address that fails at once), as the run's own daemon does.
XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/no-bus" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
  --use-pid-file=no --log-target=stderr --log-level=error \
  -L "module-native-protocol-unix auth-anonymous=1" \
  -L "module-null-sink sink_name=tsv_sink rate=48000" \
  -L "module-null-source source_name=tsv_source rate=48000" \
  -L module-always-sink 2>"$runtime/pulse.log" &
daemon=$!
xvfb=""
cleanup() {
  for pid in $daemon $xvfb $session_bus_pid; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$runtime"
}
trap cleanup EXIT
if ((display)); then
  # -displayfd picks a free display number; -noreset keeps the server when its last client leaves.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$runtime/display" \
    2>"$runtime/xvfb.log" &
  xvfb=$!
fi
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
if ((display)); then
  for _ in $(seq 200); do
    [[ -s "$runtime/display" ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.01
  done
  if [[ ! -s "$runtime/display" ]]; then
    cat "$runtime/xvfb.log" >&2
    echo "The test's own X display did not start" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$runtime/display")"
fi
"$@"
