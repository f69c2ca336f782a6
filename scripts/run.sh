#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and starts it.
set -euo pipefail
source "$(dirname "$0")/env.sh"
"$top/scripts/install-deps.sh"
configure "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DTSV_BUILD_TESTS=OFF
cmake --build "$top/build/release" --target tonaspect-video -j "$jobs"
program="$top/build/release/bin/tonaspect-video"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: starting under Xvfb." >&2
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$program" "$@"
fi
exec "$program" "$@"
