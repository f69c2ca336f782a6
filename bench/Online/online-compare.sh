#!/usr/bin/env bash
# The online services beside their peers: a 200 MB loopback transfer through the file downloader
# (curl way and network way) against curl, wget and aria2c; the cancel latency of a running
# download; a no-op sandboxed run against bare bubblewrap; the link check against bare yt-dlp and
# `curl -I`. Builds bench_Online in Release in build/online-bench (or ONLINE_COMPARE_BUILD_DIR),
# prints a note on the machine and the peers' versions, then runs the comparisons. Extra arguments
# go to the benchmark program (for example --benchmark_format=json).
set -euo pipefail
source "$(dirname "$0")/../../scripts/env.sh"
build=${ONLINE_COMPARE_BUILD_DIR:-$top/build/online-bench}

"$top/scripts/install-deps.sh"
mkdir -p "$build"
configure "$build" -DCMAKE_BUILD_TYPE=Release -DTSV_BUILD_TESTS=OFF -DTSV_BUILD_BENCH=ON \
  >"$build/online-compare-configure.log" 2>&1 || { cat "$build/online-compare-configure.log" >&2; exit 1; }
cmake --build "$build" --target bench_Online -j "$jobs"

echo "== machine"
echo "cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) threads"
echo "memory: $(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo); kernel $(uname -r)"
echo "load (1, 5, 15 min): $(cut -d' ' -f1-3 /proc/loadavg)"
echo "curl: $(curl --version | head -1 | cut -d' ' -f1-2,5)"
echo "wget: $(wget --version | head -1 | cut -d' ' -f3)"
echo "aria2c: $(aria2c --version | head -1 | cut -d' ' -f3)"
echo "bubblewrap: $(bwrap --version | cut -d' ' -f2)"
echo "yt-dlp: $(yt-dlp --version)"
echo "server: $(python3 --version) (bench/Online/loopback_server.py)"

"$build/bench/bench_Online" \
  --benchmark_filter='^BM_(Transfer200MB|Cancel|LinkCheck|PlainQProcess|BareBwrap|Sandboxed)' "$@"
