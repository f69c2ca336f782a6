#!/usr/bin/python3
"""Makes the README's picture of the program, docs/main-window.png: the main window with a 3 s
220 Hz sawtooth ("voice.wav") open and the pointer over its spectrogram, grabbed under an Xvfb
display of its own through the program's remote control.

Usage: docs/make_main_window_picture.py [tonaspect-video [out.png]]. The program defaults to a
Release build in build/release (scripts/run.sh makes one), the picture to docs/main-window.png.
Needs Debian's python3 and xvfb; the program runs with a fresh home folder, so that no settings of
the user's show. Only the standard library (ctypes for the pointer)."""

import ctypes
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(TOP, "tests", "Remote", "Client"))
from remote_client import Client, private_environment, wait_for_socket  # noqa: E402

# The capture area, menu bar included, and where the pointer rests on it (fractions of it).
WIDTH, HEIGHT = 1050, 675
POINTER = (0.55, 0.23)
RATE = 44100


def write_sawtooth(path, seconds=3.0, frequency=220.0):
    """A band-limited sawtooth (every harmonic below 20 kHz at 1/k) with 20 ms fades."""
    harmonics = int(20000 // frequency)
    frames = int(seconds * RATE)
    fade = int(0.02 * RATE)
    samples = bytearray()
    for i in range(frames):
        t = i / RATE
        value = sum(math.sin(2 * math.pi * k * frequency * t) / k for k in range(1, harmonics + 1))
        gain = min(1.0, i / fade, (frames - 1 - i) / fade)
        samples += struct.pack("<h", int(max(-1.0, min(1.0, 0.3 * value * gain)) * 32767))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(samples))


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


def move_pointer_onto_window(display, width, height, fraction):
    """Puts the pointer at the fraction of the viewable top-level window of the given size."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                               ctypes.POINTER(ctypes.c_uint)]
    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
    x11.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong] + [ctypes.c_int] * 2 \
        + [ctypes.c_uint] * 2 + [ctypes.c_int] * 2
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError("cannot open display " + display)
    try:
        root = x11.XDefaultRootWindow(connection)
        root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        x11.XQueryTree(connection, root, ctypes.byref(root_return), ctypes.byref(parent), ctypes.byref(children),
                       ctypes.byref(count))
        found = None
        for i in range(count.value):
            attributes = WindowAttributes()
            x11.XGetWindowAttributes(connection, children[i], ctypes.byref(attributes))
            # 2: IsViewable; the main window's frame is its client area, menu bar included.
            if attributes.map_state == 2 and attributes.width == width and attributes.height >= height:
                found = attributes
        if children:
            x11.XFree(children)
        if found is None:
            raise RuntimeError(f"no window of {width} pixels wide on the display")
        top = found.y + found.height - height
        x11.XWarpPointer(connection, 0, root, 0, 0, 0, 0, found.x + int(fraction[0] * width),
                         top + int(fraction[1] * height))
        x11.XFlush(connection)
    finally:
        x11.XCloseDisplay(connection)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(TOP, "build", "release", "bin", "tonaspect-video")
    out = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "main-window.png"))
    if not os.access(program, os.X_OK):
        sys.exit(f"make_main_window_picture: no program at {program} (scripts/run.sh builds one)")
    root = tempfile.mkdtemp(prefix="tsv-main-window-picture-")
    processes = []
    try:
        display_file = os.path.join(root, "display")
        with open(display_file, "w") as fd:
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(fd.fileno()), "-screen", "0", "1920x1080x24",
                                     "-nolisten", "tcp", "-noreset"], pass_fds=(fd.fileno(),),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(xvfb)
        for _ in range(100):
            if os.path.getsize(display_file) > 0:
                break
            time.sleep(0.05)
        display = ":" + open(display_file).read().strip()

        env, runtime, _ = private_environment(root)
        env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "LANG": "en_US.UTF-8"})
        voice = os.path.join(root, "voice.wav")
        write_sawtooth(voice)

        name = f"tsv-picture-{os.getpid()}"
        program_process = subprocess.Popen([program, "--remoteName", name, voice], env=env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(program_process)
        if not wait_for_socket(os.path.join(runtime, name), program_process, timeout=180.0):
            sys.exit("make_main_window_picture: the program did not start its remote control")
        client = Client(os.path.join(runtime, name), timeout=180.0)
        # A first run may greet the user: any dialog goes.
        while client.call("window.closeModal").get("result", {}).get("closed"):
            pass
        client.result("window.setSize", {"width": WIDTH, "height": HEIGHT, "includeMenu": True})
        client.result("app.waitIdle", {"timeoutMs": 60000})
        move_pointer_onto_window(display, WIDTH, HEIGHT, POINTER)
        # The status bar follows the pointer and the views draw their last frames.
        time.sleep(1.0)
        client.result("app.waitIdle", {"timeoutMs": 60000})
        client.result("window.grab", {"target": "main", "path": out})
        client.call("app.quit")
        program_process.wait(timeout=60)
        print(out)
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.kill()
                process.wait()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
