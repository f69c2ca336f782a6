#!/usr/bin/env python3
"""Round trips of tonaspect-video's remote control beside mpv's JSON IPC, with one client.

Usage: remote_compare.py <path of tonaspect-video> [round trips]. Both programs answer one JSON
object per line on a Unix socket; this script starts both (so that it is tonaspect-video's
launcher and served without a question) and times, with the same client code:
  - single round trips (p50, p99): our app.ping, mpv's get_time_us;
  - our app.ping while the program plays a 60 s WAV, its spectrogram following the cursor;
  - 10,000 pipelined requests on one connection (requests per second);
  - one request through socat, as a transcript, against mpv.
Only the standard library. Prints a table; exits non-zero when a program does not answer.
"""

import collections
import json
import math
import os
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
import wave

# The end-to-end test client waits for a program's socket the same way.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "Remote", "Client"))
from remote_client import wait_for_socket  # noqa: E402


class Client:
    def __init__(self, path, timeout=60.0):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(timeout)
        self.sock.connect(path)
        self.lines = collections.deque()
        self.partial = b""

    def send(self, data):
        self.sock.sendall(data)

    # Every line of a chunk is cut at once: the cost per line stays the same however many replies
    # a chunk holds, so that the client does not bound what is measured.
    def read_line(self):
        while not self.lines:
            chunk = self.sock.recv(1 << 16)
            if not chunk:
                raise ConnectionError("the server closed the connection")
            parts = (self.partial + chunk).split(b"\n")
            self.partial = parts.pop()
            self.lines.extend(parts)
        return self.lines.popleft()

    # mpv also sends event lines; a reply carries "request_id" or "id".
    def read_reply(self):
        while True:
            reply = json.loads(self.read_line())
            if "event" not in reply:
                return reply

    def call(self, line):
        self.send(line)
        return self.read_reply()


def round_trips(client, line, count):
    for _ in range(min(200, count)):
        client.call(line)
    micros = []
    for _ in range(count):
        start = time.perf_counter_ns()
        client.call(line)
        micros.append((time.perf_counter_ns() - start) / 1000.0)
    micros.sort()
    return statistics.median(micros), micros[min(len(micros) - 1, len(micros) * 99 // 100)]


def pipelined(client, line, count):
    # Written from a thread of its own: a server that answers while it reads fills the
    # replies' buffer, and a client that only writes would then block it for good.
    start = time.perf_counter()
    writer = threading.Thread(target=client.send, args=(line * count,))
    writer.start()
    for _ in range(count):
        client.read_reply()
    writer.join()
    return count / (time.perf_counter() - start)


def write_tone(path, seconds, rate=48000):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        step = 2 * math.pi / rate
        frames = bytearray()
        for i in range(int(seconds * rate)):
            f = 220.0 + 200.0 * math.sin(i * step * 0.5)
            frames += struct.pack("<h", int(9000 * math.sin(i * step * f)))
        out.writeframes(bytes(frames))


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 5000
    root = tempfile.mkdtemp(prefix="tsv-remote-compare-")
    runtime = os.path.join(root, "runtime")
    os.mkdir(runtime, 0o700)
    home = os.path.join(root, "home")
    os.mkdir(home)
    env = dict(os.environ)
    env.update({"HOME": home, "XDG_RUNTIME_DIR": runtime, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                "XDG_CACHE_HOME": os.path.join(home, ".cache"), "TMPDIR": root})
    tone = os.path.join(root, "sweep.wav")
    write_tone(tone, 60.0)

    name = f"tsv-compare-{os.getpid()}"
    ours_path = os.path.join(runtime, name)
    mpv_path = os.path.join(root, "mpv.sock")
    ours = subprocess.Popen([program, "--remoteName", name], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    mpv = subprocess.Popen(["mpv", "--idle=yes", "--no-config", "--no-terminal", "--vo=null", "--ao=null",
                            "--input-ipc-server=" + mpv_path], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    rows = []
    try:
        if not wait_for_socket(ours_path, ours, timeout=90.0):
            print("tonaspect-video did not listen on", ours_path, file=sys.stderr)
            return 1
        if not wait_for_socket(mpv_path, mpv, timeout=90.0):
            print("mpv did not listen on", mpv_path, file=sys.stderr)
            return 1
        client = Client(ours_path)
        peer = Client(mpv_path)
        ping = b'{"jsonrpc":"2.0","id":1,"method":"app.ping"}\n'
        mpv_request = b'{"command":["get_time_us"],"request_id":1}\n'
        if "result" not in client.call(ping) or peer.call(mpv_request).get("error") != "success":
            print("a program does not answer its request", file=sys.stderr)
            return 1
        client.call(b'{"jsonrpc":"2.0","id":2,"method":"app.waitIdle","params":{"timeoutMs":20000}}\n')

        p50, p99 = round_trips(client, ping, count)
        rows.append(("tonaspect-video app.ping, idle", p50, p99))
        p50, p99 = round_trips(peer, mpv_request, count)
        rows.append(("mpv get_time_us, idle", p50, p99))

        opened = client.call(json.dumps({"jsonrpc": "2.0", "id": 3, "method": "file.open",
                                         "params": {"path": tone}}).encode() + b"\n")
        if "result" not in opened:
            print("file.open failed:", opened, file=sys.stderr)
            return 1
        client.call(b'{"jsonrpc":"2.0","id":4,"method":"app.waitIdle","params":{"timeoutMs":30000}}\n')
        client.call(b'{"jsonrpc":"2.0","id":5,"method":"transport.play"}\n')
        p50, p99 = round_trips(client, ping, count)
        status = client.call(b'{"jsonrpc":"2.0","id":6,"method":"transport.status"}\n').get("result", {})
        client.call(b'{"jsonrpc":"2.0","id":7,"method":"transport.stop"}\n')
        rows.append(("tonaspect-video app.ping, playing (spectrogram follows)%s"
                     % ("" if status.get("playing") else " [playback had ended]"), p50, p99))

        ours_rate = pipelined(client, ping, 10000)
        mpv_rate = pipelined(peer, mpv_request, 10000)

        transcript = subprocess.run(["socat", "-t", "2", "-", "UNIX-CONNECT:" + mpv_path],
                                    input=b'{"command":["get_property","mpv-version"],"request_id":9}\n',
                                    capture_output=True, timeout=30).stdout.decode(errors="replace").strip()

        print(f"{'round trip':<62} {'p50 us':>9} {'p99 us':>9}")
        for label, p50, p99 in rows:
            print(f"{label:<62} {p50:9.1f} {p99:9.1f}")
        print(f"{'10,000 pipelined requests, one connection':<62} {'req/s':>9}")
        print(f"{'  tonaspect-video app.ping':<62} {ours_rate:9.0f}")
        print(f"{'  mpv get_time_us':<62} {mpv_rate:9.0f}")
        print("socat transcript against mpv:")
        print("  > " + '{"command":["get_property","mpv-version"],"request_id":9}')
        for line in transcript.splitlines():
            print("  < " + line)
        client.call(b'{"jsonrpc":"2.0","id":8,"method":"app.quit"}\n')
        return 0
    finally:
        for process in (ours, mpv):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        subprocess.run(["rm", "-rf", root])


if __name__ == "__main__":
    sys.exit(main())
