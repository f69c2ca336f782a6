#!/usr/bin/python3
"""Draws the light and dark icon strips, the swap image and the transcription
cursor into this folder. Run with Debian's python3 (python3-numpy); the PNGs
are committed, so the build does not run it."""

import os
import struct
import zlib

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
CELL = 256
SUB = 3  # supersampling per axis

LIGHT_INK = (48, 48, 52)
DARK_INK = (228, 228, 232)
RED, GREEN, BLUE, ORANGE, YELLOW = (214, 56, 48), (52, 166, 82), (52, 112, 214), (236, 138, 36), (226, 190, 40)


def grid(n):
    c = (np.arange(n) + 0.5) / n
    return np.meshgrid(c, c)


U, V = grid(CELL * SUB)


def rect(x0, y0, x1, y1):
    return (U >= x0) & (U <= x1) & (V >= y0) & (V <= y1)


def frame(x0, y0, x1, y1, w=0.06):
    return rect(x0, y0, x1, y1) & ~rect(x0 + w, y0 + w, x1 - w, y1 - w)


def circle(cx, cy, r):
    return (U - cx) ** 2 + (V - cy) ** 2 <= r * r


def ring(cx, cy, r, w=0.06):
    d = np.sqrt((U - cx) ** 2 + (V - cy) ** 2)
    return (d <= r) & (d >= r - w)


def line(x0, y0, x1, y1, w=0.06):
    dx, dy = x1 - x0, y1 - y0
    t = np.clip(((U - x0) * dx + (V - y0) * dy) / (dx * dx + dy * dy), 0, 1)
    return (U - x0 - t * dx) ** 2 + (V - y0 - t * dy) ** 2 <= (w / 2) ** 2


def poly(*pts):
    """A convex polygon, points in either winding."""
    inside_pos = np.ones_like(U, dtype=bool)
    inside_neg = np.ones_like(U, dtype=bool)
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        cross = (x1 - x0) * (V - y0) - (y1 - y0) * (U - x0)
        inside_pos &= cross >= 0
        inside_neg &= cross <= 0
    return inside_pos | inside_neg


def arrow(x0, y0, x1, y1, w=0.07, head=0.16):
    dx, dy = x1 - x0, y1 - y0
    n = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / n, dy / n
    bx, by = x1 - ux * head, y1 - uy * head
    return line(x0, y0, bx, by, w) | poly((x1, y1), (bx - uy * head * 0.7, by + ux * head * 0.7),
                                          (bx + uy * head * 0.7, by - ux * head * 0.7))


def magnifier(extra=None):
    m = ring(0.42, 0.42, 0.26, 0.07) | line(0.6, 0.6, 0.86, 0.86, 0.1)
    return m | extra if extra is not None else m


G = {
    "page": lambda: frame(0.25, 0.12, 0.75, 0.88) | line(0.35, 0.35, 0.65, 0.35, 0.04) | line(0.35, 0.5, 0.65, 0.5, 0.04),
    "folder": lambda: frame(0.12, 0.3, 0.88, 0.8) | rect(0.12, 0.22, 0.42, 0.3),
    "disk": lambda: frame(0.16, 0.16, 0.84, 0.84) | rect(0.3, 0.16, 0.7, 0.4) | frame(0.3, 0.56, 0.7, 0.84, 0.05),
    "scissors": lambda: ring(0.3, 0.72, 0.12) | ring(0.7, 0.72, 0.12) | line(0.36, 0.62, 0.7, 0.14) | line(0.64, 0.62, 0.3, 0.14),
    "copy": lambda: frame(0.14, 0.14, 0.6, 0.66) | frame(0.4, 0.34, 0.86, 0.86),
    "paste": lambda: frame(0.2, 0.18, 0.8, 0.88) | rect(0.36, 0.1, 0.64, 0.26),
    "cross": lambda: line(0.22, 0.22, 0.78, 0.78, 0.1) | line(0.78, 0.22, 0.22, 0.78, 0.1),
    "undo": lambda: arrow(0.8, 0.5, 0.18, 0.5) | line(0.8, 0.5, 0.8, 0.78),
    "redo": lambda: arrow(0.2, 0.5, 0.82, 0.5) | line(0.2, 0.5, 0.2, 0.78),
    "align": lambda: rect(0.15, 0.25, 0.7, 0.38) | rect(0.3, 0.62, 0.85, 0.75) | line(0.5, 0.12, 0.5, 0.88, 0.04),
    "eye": lambda: ring(0.5, 0.5, 0.3) | circle(0.5, 0.5, 0.1) | line(0.15, 0.85, 0.85, 0.15, 0.07),
    "eyes": lambda: ring(0.5, 0.5, 0.3) | circle(0.5, 0.5, 0.12),
    "camera": lambda: frame(0.12, 0.3, 0.88, 0.8) | ring(0.5, 0.55, 0.15) | rect(0.38, 0.2, 0.62, 0.3),
    "export": lambda: frame(0.16, 0.45, 0.84, 0.86) | arrow(0.5, 0.7, 0.5, 0.1),
    "film": lambda: frame(0.14, 0.2, 0.86, 0.8) | line(0.32, 0.2, 0.32, 0.8, 0.04) | line(0.68, 0.2, 0.68, 0.8, 0.04),
    "spectrogram": lambda: rect(0.14, 0.55, 0.26, 0.86) | rect(0.32, 0.3, 0.44, 0.86) | rect(0.5, 0.45, 0.62, 0.86) | rect(0.68, 0.2, 0.8, 0.86),
    "spectrum": lambda: line(0.1, 0.8, 0.3, 0.3) | line(0.3, 0.3, 0.5, 0.65) | line(0.5, 0.65, 0.7, 0.4) | line(0.7, 0.4, 0.9, 0.8),
    "gear": lambda: ring(0.5, 0.5, 0.28, 0.1) | line(0.5, 0.1, 0.5, 0.9, 0.1) | line(0.1, 0.5, 0.9, 0.5, 0.1) & ~circle(0.5, 0.5, 0.12),
    "zoomin": lambda: magnifier(line(0.3, 0.42, 0.54, 0.42, 0.06) | line(0.42, 0.3, 0.42, 0.54, 0.06)),
    "zoomout": lambda: magnifier(line(0.3, 0.42, 0.54, 0.42, 0.06)),
    "zoomsel": lambda: magnifier(frame(0.3, 0.32, 0.54, 0.52, 0.04)),
    "zoomfull": lambda: arrow(0.4, 0.4, 0.12, 0.12) | arrow(0.6, 0.6, 0.88, 0.88) | arrow(0.6, 0.4, 0.88, 0.12) | arrow(0.4, 0.6, 0.12, 0.88),
    "tileh": lambda: frame(0.12, 0.12, 0.88, 0.88) | line(0.12, 0.5, 0.88, 0.5),
    "tilev": lambda: frame(0.12, 0.12, 0.88, 0.88) | line(0.5, 0.12, 0.5, 0.88),
    "tileoff": lambda: frame(0.12, 0.12, 0.88, 0.88),
    "newwindow": lambda: frame(0.12, 0.28, 0.7, 0.86) | line(0.62, 0.2, 0.9, 0.2) | line(0.76, 0.06, 0.76, 0.34),
    "ltas": lambda: line(0.1, 0.4, 0.9, 0.7) | line(0.1, 0.88, 0.9, 0.88, 0.04),
    "link": lambda: ring(0.36, 0.6, 0.2) | ring(0.64, 0.4, 0.2),
    "flag": lambda: line(0.25, 0.1, 0.25, 0.9) | poly((0.25, 0.12), (0.8, 0.3), (0.25, 0.5)),
    "up": lambda: poly((0.5, 0.18), (0.82, 0.7), (0.18, 0.7)),
    "down": lambda: poly((0.5, 0.82), (0.82, 0.3), (0.18, 0.3)),
    "left": lambda: poly((0.2, 0.5), (0.75, 0.18), (0.75, 0.82)),
    "right": lambda: poly((0.8, 0.5), (0.25, 0.18), (0.25, 0.82)),
    "bracket": lambda: line(0.2, 0.2, 0.2, 0.8) | line(0.8, 0.2, 0.8, 0.8) | line(0.2, 0.5, 0.8, 0.5, 0.04),
    "dot": lambda: circle(0.5, 0.5, 0.18) | line(0.5, 0.1, 0.5, 0.9, 0.04),
    "auto": lambda: line(0.2, 0.85, 0.5, 0.15) | line(0.5, 0.15, 0.8, 0.85) | line(0.32, 0.58, 0.68, 0.58),
    "help": lambda: ring(0.5, 0.5, 0.38) | ring(0.5, 0.42, 0.12) & (V < 0.45) | circle(0.5, 0.7, 0.05),
    "saveall": lambda: frame(0.1, 0.1, 0.7, 0.7) | frame(0.3, 0.3, 0.9, 0.9),
    "staff": lambda: line(0.1, 0.3, 0.9, 0.3, 0.03) | line(0.1, 0.4, 0.9, 0.4, 0.03) | line(0.1, 0.5, 0.9, 0.5, 0.03) | line(0.1, 0.6, 0.9, 0.6, 0.03) | line(0.1, 0.7, 0.9, 0.7, 0.03) | circle(0.6, 0.55, 0.08),
    "pen": lambda: line(0.2, 0.8, 0.75, 0.25, 0.12) | poly((0.12, 0.88), (0.16, 0.72), (0.28, 0.84)),
    "loop": lambda: ring(0.5, 0.5, 0.3) & ~rect(0.5, 0.0, 1.0, 0.45) | arrow(0.55, 0.2, 0.8, 0.2),
    "lin": lambda: line(0.15, 0.85, 0.85, 0.15) | line(0.15, 0.85, 0.85, 0.85, 0.04),
    "log": lambda: line(0.15, 0.85, 0.3, 0.4) | line(0.3, 0.4, 0.85, 0.2) | line(0.15, 0.85, 0.85, 0.85, 0.04),
    "vertical": lambda: arrow(0.5, 0.88, 0.5, 0.12),
    "horizontal": lambda: arrow(0.12, 0.5, 0.88, 0.5),
    "play": lambda: poly((0.28, 0.18), (0.82, 0.5), (0.28, 0.82)),
    "stop": lambda: rect(0.25, 0.25, 0.75, 0.75),
    "pause": lambda: rect(0.25, 0.2, 0.42, 0.8) | rect(0.58, 0.2, 0.75, 0.8),
    "rewind": lambda: rect(0.16, 0.22, 0.24, 0.78) | poly((0.26, 0.5), (0.8, 0.2), (0.8, 0.8)),
    "forward": lambda: rect(0.76, 0.22, 0.84, 0.78) | poly((0.74, 0.5), (0.2, 0.2), (0.2, 0.8)),
    "record": lambda: circle(0.5, 0.5, 0.28),
    "video": lambda: frame(0.1, 0.28, 0.66, 0.72) | poly((0.68, 0.5), (0.9, 0.3), (0.9, 0.7)),
    "live": lambda: ring(0.5, 0.5, 0.34) | circle(0.5, 0.5, 0.14),
    "mic": lambda: rect(0.4, 0.12, 0.6, 0.58) | ring(0.5, 0.45, 0.24) & (V > 0.45) | line(0.5, 0.7, 0.5, 0.88),
    "slider": lambda: line(0.1, 0.5, 0.9, 0.5, 0.05) | rect(0.42, 0.28, 0.58, 0.72),
    "sliders": lambda: line(0.3, 0.1, 0.3, 0.9, 0.05) | line(0.7, 0.1, 0.7, 0.9, 0.05) | rect(0.2, 0.3, 0.4, 0.42) | rect(0.6, 0.58, 0.8, 0.7),
    "note": lambda: circle(0.38, 0.72, 0.13) | line(0.49, 0.72, 0.49, 0.15),
    "hz": lambda: line(0.15, 0.2, 0.15, 0.8) | line(0.45, 0.2, 0.45, 0.8) | line(0.15, 0.5, 0.45, 0.5) | line(0.6, 0.5, 0.85, 0.5) | line(0.85, 0.5, 0.6, 0.8) | line(0.6, 0.8, 0.85, 0.8),
    "sharp": lambda: line(0.4, 0.15, 0.36, 0.85) | line(0.64, 0.15, 0.6, 0.85) | line(0.2, 0.38, 0.8, 0.34) | line(0.2, 0.66, 0.8, 0.62),
    "transparent": lambda: frame(0.12, 0.12, 0.62, 0.62) | frame(0.38, 0.38, 0.88, 0.88),
    "tempered": lambda: line(0.1, 0.3, 0.9, 0.3, 0.04) | line(0.1, 0.5, 0.9, 0.5, 0.04) | line(0.1, 0.7, 0.9, 0.7, 0.04),
    "snap": lambda: line(0.1, 0.5, 0.9, 0.5, 0.04) | arrow(0.5, 0.12, 0.5, 0.44),
    "addnode": lambda: ring(0.45, 0.55, 0.22) | line(0.72, 0.12, 0.72, 0.4) | line(0.58, 0.26, 0.86, 0.26),
    "delnode": lambda: ring(0.45, 0.55, 0.22) | line(0.58, 0.26, 0.86, 0.26),
    "matrix": lambda: frame(0.12, 0.12, 0.88, 0.88, 0.04) | line(0.37, 0.12, 0.37, 0.88, 0.04) | line(0.63, 0.12, 0.63, 0.88, 0.04) | line(0.12, 0.37, 0.88, 0.37, 0.04) | line(0.12, 0.63, 0.88, 0.63, 0.04),
    "wave": lambda: line(0.1, 0.5, 0.25, 0.2) | line(0.25, 0.2, 0.5, 0.8) | line(0.5, 0.8, 0.75, 0.2) | line(0.75, 0.2, 0.9, 0.5),
    "swap": lambda: arrow(0.15, 0.35, 0.85, 0.35) | arrow(0.85, 0.65, 0.15, 0.65),
}

FALLBACK = ["record", "stop", "up", "ring", "diamond", "bar"]


def fallback(index):
    kind = FALLBACK[index % len(FALLBACK)]
    if kind == "ring":
        return ring(0.5, 0.5, 0.3, 0.08)
    if kind == "diamond":
        return poly((0.5, 0.15), (0.85, 0.5), (0.5, 0.85), (0.15, 0.5))
    if kind == "bar":
        return rect(0.15, 0.4, 0.85, 0.6)
    return G[kind]()


# Per strip: file name and the glyph of each cell; None draws a distinct
# plain shape. Colour cells carry their own colour for both variants.
STRIPS = [
    ("analysisView@2x.png", ["spectrum", "spectrogram", "wave", "ltas"]),
    ("hiresCalibration@2x.png", ["mic", "slider", "hz"]),
    ("hiresEdit@2x.png", ["page", "folder", "disk", "scissors", "copy", "paste", ("cross", RED), "undo", "redo",
                          "align", "eye", "eyes"]),
    ("exportIcons@2x.png", ["camera", "export", "page", "wave", "spectrum", "film"]),
    ("hiresMainframe@2x.png", ["spectrogram", "spectrum", "gear", "zoomin", "zoomout", "zoomsel", "zoomfull",
                               "tileh", "tilev", "tileoff", "newwindow", None, None, None, "spectrogram",
                               "spectrum", None, None, None, "ltas", "link"]),
    ("hiresMarkersWide@2x.png", [("flag", ORANGE), ("up", GREEN), ("down", RED), ("cross", RED), "left", "right",
                                 "flag"]),
    ("hiresMarkerTypeFilter@2x.png", [("bracket", BLUE), ("dot", ORANGE), ("auto", GREEN)]),
    ("hiresMenuImages@2x.png", [None, "help", None, None, "saveall", None, "staff", None, "pen", "loop"]),
    ("microphone@2x.png", ["mic"]),
    ("hiresScale@2x.png", ["lin", "log", "vertical", "horizontal"]),
    ("hiresSliders@2x.png", ["play", "stop", "sliders", "slider", "note", "hz", "sharp", "transparent", "tempered",
                             "snap", None, None, None, None, None, None]),
    ("hiresTransportVowelChart@2x.png", ["play", "stop", ("record", RED), "addnode", "delnode", "delnode", None,
                                         ("cross", RED), "matrix", "wave"]),
    ("hiresTransportVideo@2x.png", ["rewind", "play", "stop", ("record", RED), "forward", ("video", BLUE), None,
                                    "live"]),
]


def strip_image(cells, ink):
    h = CELL
    img = np.zeros((h, h * len(cells), 4), dtype=np.uint8)
    for i, cell in enumerate(cells):
        colour = ink
        if isinstance(cell, tuple):
            cell, colour = cell
        mask = G[cell]() if cell else fallback(i)
        cover = mask.reshape(h, SUB, h, SUB).mean(axis=(1, 3))
        img[:, i * h:(i + 1) * h, 0] = colour[0]
        img[:, i * h:(i + 1) * h, 1] = colour[1]
        img[:, i * h:(i + 1) * h, 2] = colour[2]
        img[:, i * h:(i + 1) * h, 3] = np.round(cover * 255).astype(np.uint8)
    return img


def write_png(path, img):
    h, w, _ = img.shape
    raw = b"".join(b"\x00" + img[y].tobytes() for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    for variant, ink in (("light", LIGHT_INK), ("dark", DARK_INK)):
        os.makedirs(os.path.join(HERE, variant), exist_ok=True)
        for name, cells in STRIPS:
            write_png(os.path.join(HERE, variant, name), strip_image(cells, ink))
        write_png(os.path.join(HERE, variant, "swap@2x.png"), strip_image(["swap"], ink))
    # The transcription cursor: a pen whose tip is the hot spot (0, 0).
    global U, V
    U, V = grid(32 * SUB)
    pen = line(0.1, 0.1, 0.85, 0.85, 0.16)
    outline = line(0.1, 0.1, 0.85, 0.85, 0.26)
    cover_pen = pen.reshape(32, SUB, 32, SUB).mean(axis=(1, 3))
    cover_out = outline.reshape(32, SUB, 32, SUB).mean(axis=(1, 3))
    cursor = np.zeros((32, 32, 4), dtype=np.uint8)
    grey = np.round(255 * (1 - cover_pen)).astype(np.uint8)
    for c in range(3):
        cursor[:, :, c] = grey
    cursor[:, :, 3] = np.round(cover_out * 255).astype(np.uint8)
    write_png(os.path.join(HERE, "transcribecursor32.png"), cursor)


if __name__ == "__main__":
    main()
