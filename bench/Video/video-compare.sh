#!/usr/bin/env bash
# The video view's playback and the filmstrip's thumbnails beside mpv and ffmpeg
# (bench/Video/video_compare.py): a Release build of bench_Video in build/video-bench (or
# VIDEO_COMPARE_BUILD_DIR) on an Xvfb display of this script's own, mpv --hwdec=no on the same
# display, ffmpeg's scale and tile filters; the clips are made with ffmpeg in a temporary folder.
set -euo pipefail
source "$(dirname "$0")/../../scripts/env.sh"
build=${VIDEO_COMPARE_BUILD_DIR:-$top/build/video-bench}

"$top/scripts/install-deps.sh"
mkdir -p "$build"
configure "$build" -DCMAKE_BUILD_TYPE=Release -DTSV_BUILD_TESTS=OFF -DTSV_BUILD_BENCH=ON \
  >"$build/video-compare-configure.log" 2>&1 || { cat "$build/video-compare-configure.log" >&2; exit 1; }
cmake --build "$build" --target bench_Video -j "$jobs"

work=$(mktemp -d /tmp/tsv-video-compare-XXXXXX)
xvfb_pid=""
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "video-compare: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(cat "$work/display") python3 "$top/bench/Video/video_compare.py" "$build/bench/bench_Video" "$work"
