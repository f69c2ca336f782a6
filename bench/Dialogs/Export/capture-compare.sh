#!/usr/bin/env bash
# The image export's encoding of a 3840 x 2160 capture (bench_DialogsExport's BM_SaveCapture: PNG,
# JPEG and WebP at quality 80) beside libjpeg-turbo's cjpeg and libwebp's cwebp on the same
# picture at the same quality: the median time per image of CAPTURE_COMPARE_RUNS runs (default 9)
# and the file's size. A Release build of bench_DialogsExport in build/capture-bench (or
# CAPTURE_COMPARE_BUILD_DIR). PNG has no peer here and is shown alone.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/env.sh"
build=${CAPTURE_COMPARE_BUILD_DIR:-$top/build/capture-bench}
runs=${CAPTURE_COMPARE_RUNS:-9}

"$top/scripts/install-deps.sh"
for tool in cjpeg cwebp python3; do
  command -v "$tool" >/dev/null || { echo "capture-compare: $tool is not installed" >&2; exit 1; }
done
mkdir -p "$build"
configure "$build" -DCMAKE_BUILD_TYPE=Release -DTSV_BUILD_TESTS=OFF -DTSV_BUILD_BENCH=ON \
  >"$build/capture-compare-configure.log" 2>&1 || { cat "$build/capture-compare-configure.log" >&2; exit 1; }
cmake --build "$build" --target bench_DialogsExport -j "$jobs"

work=$(mktemp -d /tmp/tsv-capture-compare-XXXXXX)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen TSV_CAPTURE_PICTURE_OUT="$work/picture.ppm" "$build/bench/bench_DialogsExport" \
  --benchmark_filter='^BM_SaveCapture' --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$work/ours.json"
[[ -s $work/picture.ppm ]] || { echo "capture-compare: the benchmark wrote no picture" >&2; exit 1; }

python3 - "$work" "$runs" <<'PY'
import json, os, statistics, subprocess, sys, time

work, runs = sys.argv[1], int(sys.argv[2])
picture = os.path.join(work, "picture.ppm")

ours = {}
for entry in json.load(open(os.path.join(work, "ours.json")))["benchmarks"]:
    if entry.get("aggregate_name") == "median":
        name = entry["run_name"].split("/")[1]
        ours[name] = (entry["real_time"], entry["bytes"])

def peer(command, out):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append((time.perf_counter() - start) * 1000.0)
    return statistics.median(times), os.path.getsize(out)

jpeg = os.path.join(work, "peer.jpg")
webp = os.path.join(work, "peer.webp")
peers = {
    "jpeg80": ("cjpeg -quality 80", peer(["cjpeg", "-quality", "80", "-outfile", jpeg, picture], jpeg)),
    "webp80": ("cwebp -q 80", peer(["cwebp", "-quiet", "-q", "80", picture, "-o", webp], webp)),
}

print(f"3840 x 2160, median of {runs} runs")
print(f"{'format':<8} {'ours ms':>9} {'ours bytes':>11}   {'peer':<18} {'peer ms':>9} {'peer bytes':>11}")
for name in ("png", "jpeg80", "webp80"):
    if name not in ours:
        sys.exit(f"capture-compare: no result for {name}")
    ms, size = ours[name]
    line = f"{name:<8} {ms:>9.1f} {int(size):>11}"
    if name in peers:
        label, (peer_ms, peer_size) = peers[name]
        line += f"   {label:<18} {peer_ms:>9.1f} {peer_size:>11}"
    print(line)
PY
