#!/usr/bin/env python3
"""Drives a real tonaspect-video over its remote-control socket as a client script would.

Usage: remote_client.py <path of tonaspect-video>. Exits 77 (skipped) when the program is not
built. Only the standard library: socket and json.
"""

import json
import os
import socket
import subprocess
import sys
import tempfile
import time
import wave
import math
import struct

SKIP = 77


class Client:
    def __init__(self, path, timeout=90.0):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(timeout)
        self.sock.connect(path)
        self.buffer = b""
        self.next_id = 1

    def send_raw(self, data):
        self.sock.sendall(data)

    def read_reply(self):
        while b"\n" not in self.buffer:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise ConnectionError("the program closed the connection")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        reply = json.loads(line)
        check_reply_shape(reply)
        return reply

    def call(self, method, params=None):
        request = {"jsonrpc": "2.0", "id": self.next_id, "method": method}
        if params is not None:
            request["params"] = params
        self.next_id += 1
        self.send_raw(json.dumps(request).encode() + b"\n")
        reply = self.read_reply()
        expect(reply["id"] == request["id"], f"reply id {reply['id']} for request {request['id']}")
        return reply

    def result(self, method, params=None):
        reply = self.call(method, params)
        expect("result" in reply, f"{method}: {reply}")
        return reply["result"]

    def error(self, method, params=None):
        reply = self.call(method, params)
        expect("error" in reply, f"{method} should fail: {reply}")
        return reply["error"]


failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, file=sys.stderr)


def check_reply_shape(reply):
    expect(reply.get("jsonrpc") == "2.0", f"jsonrpc member of {reply}")
    expect(("result" in reply) != ("error" in reply), f"result xor error in {reply}")
    if "error" in reply:
        expect(isinstance(reply["error"].get("code"), int), f"error code of {reply}")


def write_tone(path, seconds=1.0, rate=48000):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        frames = b"".join(
            struct.pack("<h", int(12000 * math.sin(2 * math.pi * 440 * i / rate))) for i in range(int(seconds * rate)))
        out.writeframes(frames)


def wait_for_socket(path, process, timeout=60.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if process.poll() is not None:
            return False
        if os.path.exists(path):
            try:
                probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                probe.connect(path)
                probe.close()
                return True
            except OSError:
                pass
        time.sleep(0.2)
    return False


def show_log(home):
    for folder, _, files in os.walk(home):
        for name in files:
            if name.endswith(".log"):
                with open(os.path.join(folder, name), errors="replace") as log:
                    print("".join(log.readlines()[-40:]), file=sys.stderr)


def private_environment(root):
    """The program's environment with a fresh home and runtime folder below root, so that no
    settings of the user's show: (environment, runtime folder, home folder)."""
    runtime = os.path.join(root, "runtime")
    os.mkdir(runtime, 0o700)
    home = os.path.join(root, "home")
    os.mkdir(home)
    env = dict(os.environ)
    env.update({
        "HOME": home,
        "XDG_RUNTIME_DIR": runtime,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "TMPDIR": root,
    })
    return env, runtime, home


def run(program, root):
    env, runtime, home = private_environment(root)
    # The protocol needs no screen; under Xvfb with OpenGL the graph window's render loop can hold
    # the main thread at its first expose.
    env["QT_QPA_PLATFORM"] = "offscreen"
    tone = os.path.join(root, "tone.wav")
    write_tone(tone)
    name = f"tsv-client-test-{os.getpid()}"
    process = subprocess.Popen([program, "--remoteName", name, tone], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        socket_path = os.path.join(runtime, name)
        if not wait_for_socket(socket_path, process):
            expect(False, "the program did not listen on " + socket_path)
            return
        expect(os.stat(socket_path).st_mode & 0o077 == 0, "the socket is for its user only")
        # This script started the program: it is served without a question.
        client = Client(socket_path)
        try:
            expect(client.result("app.ping") == {}, "app.ping")
        except OSError as error:
            expect(False, f"app.ping: {error}")
            return
        info = client.result("app.info")
        expect(info["pid"] == process.pid, "app.info names the process")
        methods = client.result("app.methods")
        expect(methods == sorted(methods), "app.methods is sorted")
        expect("track.list" in methods and "piano.noteOn" in methods, "the track and piano methods are there")
        client.result("app.waitIdle", {"timeoutMs": 20000})

        sessions = client.result("session.list")
        expect(len(sessions) == 1, f"one session for the file on the command line: {sessions}")
        if len(sessions) != 1:
            return
        session = sessions[0]["session"]
        expect(sessions[0]["displayName"] == "tone.wav", "the session shows the file's name")
        expect(abs(sessions[0]["durationSec"] - 1.0) < 1e-6, "the session is one second long")

        tracks = client.result("track.list", {"session": session})
        expect(len(tracks["tracks"]) == 1 and tracks["tracks"][0]["isPrimary"], f"one primary track: {tracks}")
        lanes = tracks["tracks"][0]["lanes"]
        error = client.error("lane.toggle", {"lane": len(lanes)})
        expect(error["message"] == f"no lane {len(lanes)}: the session shows {len(lanes)}", error["message"])
        error = client.error("track.setVisible", {"track": 0, "visible": False})
        expect(error["message"] == "the last visible track cannot be hidden", error["message"])
        roles = client.result("track.setRoles", {"track": 0, "roles": ["audio"]})
        expect(roles["tracks"][0]["roles"] == ["audio"], f"roles set: {roles}")

        layout = client.result("layout.set", {"staffWidth": 1, "staveDistance": 100})
        expect(layout["staveDistance"] >= 12 and layout["staffWidth"] >= 5, f"layout clamped: {layout}")

        selected = client.result("selection.set", {"startSec": 0.25, "endSec": 0.5})
        expect(abs(selected["selection"]["startSec"] - 0.25) < 0.01, f"selection: {selected['selection']}")
        client.result("transport.seek", {"sec": 0.1})
        client.result("transport.play")
        # The graph window's frames drive the engine while it plays: the cursor moves on.
        status = client.result("transport.status")
        for _ in range(50):
            if status.get("playbackSec", 0.0) > 0.15 or not status["playing"]:
                break
            time.sleep(0.02)
            status = client.result("transport.status")
        expect(status.get("playbackSec", 0.0) > 0.15, f"the playback cursor moves while playing: {status}")
        client.result("transport.stop")
        expect(client.result("transport.status")["playing"] is False, "stopped")

        # The protocol, with its exact codes.
        cases = [
            (b"not json\n", -32700),
            (b"[1, 2]\n", -32600),
            (b'{"jsonrpc": "1.0", "id": 5, "method": "app.ping"}\n', -32600),
            (b'{"jsonrpc": "2.0", "id": 6, "method": "no.such"}\n', -32601),
            (b'{"jsonrpc": "2.0", "id": 7, "method": "track.list", "params": [1]}\n', -32602),
        ]
        for line, code in cases:
            client.send_raw(line)
            reply = client.read_reply()
            expect(reply.get("error", {}).get("code") == code, f"{line!r} gives {code}: {reply}")
        # A notification has no reply; two requests in one write are answered in order.
        client.send_raw(b'{"jsonrpc": "2.0", "method": "app.ping"}\n'
                        b'{"jsonrpc": "2.0", "id": "a", "method": "app.ping"}\n'
                        b'{"jsonrpc": "2.0", "id": "b", "method": "session.list"}\n')
        first = client.read_reply()
        second = client.read_reply()
        expect(first["id"] == "a" and second["id"] == "b", f"in order: {first['id']}, {second['id']}")

        # A second connection of the same program is not asked about either.
        other = Client(socket_path)
        expect(other.result("app.ping") == {}, "second connection")
    finally:
        if failures:
            show_log(home)
        process.terminate()
        try:
            process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    if len(sys.argv) != 2 or not os.access(sys.argv[1], os.X_OK):
        print("tonaspect-video is not built; skipped", file=sys.stderr)
        return SKIP
    with tempfile.TemporaryDirectory() as root:
        run(sys.argv[1], root)
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
