# Sourced by scripts/test.sh and with-private-servers.sh.
# start_session_bus <folder>: starts a private D-Bus session daemon listening in the folder,
# exports DBUS_SESSION_BUS_ADDRESS and sets session_bus_pid; the caller stops the daemon.
# Every test process gets an address this way, so that libdbus never forks a launcher of its own.
start_session_bus() {
  local folder=$1
  dbus-daemon --config-file="$(dirname "${BASH_SOURCE[0]}")/session-bus.conf" --nofork \
    --address="unix:path=$folder/session-bus" --print-address=3 \
    3>"$folder/session-bus-address" </dev/null >/dev/null 2>"$folder/session-bus.log" &
  session_bus_pid=$!
  for _ in $(seq 200); do
    [[ -s "$folder/session-bus-address" ]] && break
    kill -0 "$session_bus_pid" 2>/dev/null || break
    sleep 0.01
  done
  if [[ ! -s "$folder/session-bus-address" ]]; then
    cat "$folder/session-bus.log" >&2
    echo "The private session bus did not start" >&2
    return 1
  fi
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$folder/session-bus-address")
  export DBUS_SESSION_BUS_ADDRESS
}
