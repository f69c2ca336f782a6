#!/usr/bin/env python3
"""The video view and the filmstrip's thumbnails beside mpv and ffmpeg on the same clip.

Usage: video_compare.py <path of bench_Video> [work folder]. Needs a display (DISPLAY) for both
players. Makes a 1080p60 H.264 clip with ffmpeg, then:
  - playback: our video view playing it in real time in a 1280x720 window paced at 60 Hz
    (bench_Video BM_VideoViewPlayback) beside mpv --hwdec=no on the same software OpenGL, with
    mpv's own statistics read over its JSON IPC at the end (vo-passes, frame-drop-count,
    decoder-frame-drop-count, vo-delayed-frame-count), and mpv --vo=null for decoding alone;
  - thumbnails: our thumbnail source (BM_Thumbnails*) beside ffmpeg's scale and tile filters,
    every frame and one frame per second, 160x90 tiles.
Only the standard library. Prints a table; exits non-zero when a program fails.
"""

import json
import os
import platform
import socket
import statistics
import subprocess
import sys
import tempfile
import time

FPS = 60
SECONDS = 10
PLAY_SECONDS = SECONDS - 1  # as the benchmark: the last second stays out
TILE = (160, 90)
RUNS = 3


def run(args, **kwargs):
    return subprocess.run(args, check=True, **kwargs)


def make_clip(path):
    run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         f"testsrc2=size=1920x1080:rate={FPS}:duration={SECONDS}", "-c:v", "libx264", "-preset", "fast",
         "-g", str(FPS), "-pix_fmt", "yuv420p", path])


def our_benchmarks(bench, clip, work):
    env = dict(os.environ, TSV_VIDEO_BENCH_CLIP=clip, TSV_VIDEO_BENCH_FPS=str(FPS),
               TSV_VIDEO_BENCH_SECONDS=str(SECONDS))
    out = os.path.join(work, "ours.json")
    status = subprocess.run([bench, "--benchmark_filter=BM_VideoViewPlayback|BM_Thumbnails",
                             f"--benchmark_out={out}", "--benchmark_out_format=json"],
                            env=env, stdout=subprocess.DEVNULL).returncode
    # The benchmarks' shared application object can crash while the process exits, after the
    # results were written: a complete results file counts, with a note.
    try:
        with open(out) as f:
            report = json.load(f)
    except (OSError, ValueError):
        raise RuntimeError(f"{bench} wrote no results (exit status {status})")
    if status != 0:
        print(f"note: {os.path.basename(bench)} ended with status {status} after writing its results",
              file=sys.stderr)
    results = {}
    for entry in report["benchmarks"]:
        if entry.get("error_occurred"):
            raise RuntimeError(f"{entry['name']}: {entry.get('error_message')}")
        results[entry["name"].split("/")[0]] = entry
    missing = {"BM_VideoViewPlayback", "BM_ThumbnailsEveryFrame", "BM_ThumbnailsOnePerSecond"} - set(results)
    if missing:
        raise RuntimeError(f"{bench} did not report {', '.join(sorted(missing))}")
    return results


class Ipc:
    def __init__(self, path, timeout=30.0):
        deadline = time.monotonic() + timeout
        while True:
            try:
                self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                self.sock.connect(path)
                break
            except OSError:
                self.sock.close()
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.05)
        self.sock.settimeout(timeout)
        self.buffer = b""
        self.next_id = 1

    def get(self, name):
        request_id = self.next_id
        self.next_id += 1
        self.sock.sendall(json.dumps({"command": ["get_property", name], "request_id": request_id}).encode() + b"\n")
        while True:
            while b"\n" not in self.buffer:
                chunk = self.sock.recv(1 << 16)
                if not chunk:
                    raise ConnectionError("mpv closed its socket")
                self.buffer += chunk
            line, self.buffer = self.buffer.split(b"\n", 1)
            message = json.loads(line)
            if message.get("request_id") == request_id:
                return message.get("data") if message.get("error") == "success" else None

    def quit(self):
        try:
            self.sock.sendall(b'{"command": ["quit"]}\n')
        except OSError:
            pass
        self.sock.close()


def mpv_play(clip, work, vo):
    """One real-time play of the clip's first PLAY_SECONDS; mpv's statistics at the end."""
    sock = os.path.join(work, f"mpv-{vo}.sock")
    args = ["mpv", "--no-config", "--hwdec=no", f"--vo={vo}", "--ao=null", "--keep-open=yes",
            f"--end={PLAY_SECONDS}", "--geometry=1280x720", "--no-osc", "--really-quiet",
            f"--input-ipc-server={sock}", clip]
    if vo == "gpu":
        args[4:4] = ["--gpu-context=x11egl", "--gpu-sw"]
    process = subprocess.Popen(args, stdin=subprocess.DEVNULL)
    try:
        ipc = Ipc(sock)
        deadline = time.monotonic() + PLAY_SECONDS + 60
        while not ipc.get("eof-reached"):
            if time.monotonic() > deadline:
                raise RuntimeError(f"mpv --vo={vo} did not reach the end")
            time.sleep(0.1)
        stats = {name: ipc.get(name) for name in
                 ("frame-drop-count", "decoder-frame-drop-count", "vo-delayed-frame-count",
                  "mistimed-frame-count", "estimated-frame-number", "vo-passes")}
        ipc.quit()
        process.wait(timeout=30)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    passes = stats.pop("vo-passes") or {}
    fresh = passes.get("fresh") or []
    # The render passes of a new frame, each timed by mpv: their mean and peak, summed.
    stats["render_ms"] = sum(p.get("avg", 0) for p in fresh) / 1e6 if fresh else None
    stats["render_peak_ms"] = sum(p.get("peak", 0) for p in fresh) / 1e6 if fresh else None
    return stats


def ffmpeg_tiles(clip, work, filters, count):
    """Median seconds of ffmpeg making one tiled image of count thumbnails."""
    times = []
    for _ in range(RUNS):
        start = time.monotonic()
        run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", clip, "-vf", filters, "-frames:v", "1",
             os.path.join(work, "tiles.png")])
        times.append(time.monotonic() - start)
    return count / statistics.median(times)


def fmt(value, digits=1):
    if value is None:
        return "-"
    return f"{value:.{digits}f}" if isinstance(value, float) else str(value)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    bench = sys.argv[1]
    work = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="tsv-video-compare-")
    clip = os.path.join(work, "clip1080p60.mp4")
    make_clip(clip)

    ours = our_benchmarks(bench, clip, work)
    mpv_gpu = mpv_play(clip, work, "gpu")
    mpv_null = mpv_play(clip, work, "null")
    every = FPS * SECONDS
    ffmpeg_every = ffmpeg_tiles(clip, work, f"scale={TILE[0]}:{TILE[1]},tile=30x{(every + 29) // 30}", every)
    ffmpeg_sparse = ffmpeg_tiles(clip, work, f"fps=1,scale={TILE[0]}:{TILE[1]},tile={SECONDS}x1", SECONDS)

    play = ours["BM_VideoViewPlayback"]
    print(f"Machine: {platform.machine()}, {os.cpu_count()} CPUs, load average {os.getloadavg()[0]:.1f}, "
          f"{platform.platform()}; "
          f"software OpenGL on Xvfb; clip 1920x1080 {FPS} fps H.264, {PLAY_SECONDS} s played, 1280x720 window")
    print()
    print("Playback (render thread per frame; frames)   ours        mpv --vo=gpu  mpv --vo=null")
    print(f"  render ms per frame (mean)                  {fmt(play['frame_ms'], 2):<11} "
          f"{fmt(mpv_gpu['render_ms'], 2):<13} -")
    print(f"  render ms per frame (p99 / mpv peak)        {fmt(play['frame_p99_ms'], 2):<11} "
          f"{fmt(mpv_gpu['render_peak_ms'], 2):<13} -")
    print(f"  view step ms (pick + upload)                {fmt(play['sync_ms'], 2):<11} -             -")
    print(f"  dropped frames                              {fmt(play['dropped'], 0):<11} "
          f"{fmt(mpv_gpu['frame-drop-count']):<13} {fmt(mpv_null['frame-drop-count'])}")
    print(f"  decoder drops                               -           "
          f"{fmt(mpv_gpu['decoder-frame-drop-count']):<13} {fmt(mpv_null['decoder-frame-drop-count'])}")
    print(f"  late frames                                 {fmt(play['late'], 0):<11} "
          f"{fmt(mpv_gpu['vo-delayed-frame-count']):<13} {fmt(mpv_null['vo-delayed-frame-count'])}")
    print(f"  frames shown / display frames               {fmt(play['shown'], 0)} / {fmt(play['display_frames'], 0)}")
    print()
    print("Thumbnails per second (160x90)               ours        ffmpeg scale,tile")
    for name, label, peer in (("BM_ThumbnailsEveryFrame", f"every frame ({every})", ffmpeg_every),
                              ("BM_ThumbnailsOnePerSecond", f"one per second ({SECONDS})", ffmpeg_sparse)):
        entry = ours[name]
        print(f"  {label:<43} {fmt(entry['thumbs_per_s']):<11} {fmt(peer)}"
              f"   (our seeks {fmt(entry['seeks'], 0)}, unavailable {fmt(entry['unavailable'], 0)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
