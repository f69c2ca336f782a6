#!/usr/bin/python3
"""Draws the two window-layout pictures of the welcome dialog into res/. Run with Debian's
python3 (python3-numpy); the PNGs are committed, so the build does not run it."""

import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "icons"))
from make_icons import write_png  # noqa: E402

W, H = 854, 480
BACK = (34, 36, 40)
FRAME = (90, 94, 102)
GRID = (70, 74, 82)
HEAT = [(10, 10, 40), (60, 20, 110), (180, 40, 90), (250, 140, 40), (255, 240, 150)]
PITCH = (90, 220, 120)
INK = (210, 214, 220)


def colour_map(v):
    v = np.clip(v, 0, 1) * (len(HEAT) - 1)
    i = np.minimum(v.astype(int), len(HEAT) - 2)
    t = (v - i)[..., None]
    a = np.array(HEAT)[i]
    b = np.array(HEAT)[i + 1]
    return a * (1 - t) + b * t


def box(img, x0, y0, x1, y1, colour):
    img[y0:y1, x0:x1, :3] = colour


def frame(img, x0, y0, x1, y1):
    box(img, x0, y0, x1, y0 + 2, FRAME)
    box(img, x0, y1 - 2, x1, y1, FRAME)
    box(img, x0, y0, x0 + 2, y1, FRAME)
    box(img, x1 - 2, y0, x1, y1, FRAME)


def harmonics_y(f, logarithmic, y0, y1):
    """Pixel row of frequency f (50..5000 Hz) in a view from y0 (top) to y1."""
    if logarithmic:
        t = (np.log(f) - np.log(50)) / (np.log(5000) - np.log(50))
    else:
        t = (f - 50) / (5000 - 50)
    return y1 - t * (y1 - y0)


def spectrogram(img, x0, y0, x1, y1, logarithmic):
    xs = np.arange(x0, x1)
    ys = np.arange(y0, y1)
    X, Y = np.meshgrid(xs, ys)
    f0 = 220 * 2 ** (0.25 * np.sin((X - x0) / (x1 - x0) * 6 * np.pi) / 12 + (X - x0) / (x1 - x0) * 0.5)
    level = np.zeros(X.shape)
    for k in range(1, 24):
        row = harmonics_y(f0 * k, logarithmic, y0, y1)
        level += (0.95 ** k) * np.exp(-((Y - row) / 2.2) ** 2)
    img[y0:y1, x0:x1, :3] = colour_map(level * 0.9 + 0.05).astype(np.uint8)
    row = harmonics_y(f0[0], logarithmic, y0, y1).astype(int)
    for dx, r in enumerate(row):
        img[max(r - 2, y0):r + 2, x0 + dx, :3] = PITCH
    for f in ([100, 200, 500, 1000, 2000] if logarithmic else [1000, 2000, 3000, 4000]):
        r = int(harmonics_y(f, logarithmic, y0, y1))
        img[r, x0:x1:6, :3] = GRID


def spectrum(img, x0, y0, x1, y1, logarithmic, vertical):
    if vertical:
        ys = np.arange(y0, y1)
        level = np.zeros(len(ys))
        for k in range(1, 24):
            level += (0.95 ** k) * np.exp(-((ys - harmonics_y(220 * k, logarithmic, y0, y1)) / 2.0) ** 2)
        for i, y in enumerate(ys):
            box(img, x0, y, x0 + int(min(level[i], 1) * (x1 - x0 - 4)), y + 1, INK)
    else:
        xs = np.arange(x0, x1)
        level = np.zeros(len(xs))
        for k in range(1, 24):
            pos = x0 + (y1 - harmonics_y(220 * k, logarithmic, y0, y1)) / (y1 - y0) * (x1 - x0)
            level += (0.95 ** k) * np.exp(-((xs - pos) / 2.0) ** 2)
        for i, x in enumerate(xs):
            box(img, x, y1 - int(min(level[i], 1) * (y1 - y0 - 4)), x + 1, y1, INK)


def staff(img, x0, y0, x1, y1):
    for i in range(5):
        y = y0 + 20 + i * 12
        box(img, x0 + 6, y, x1 - 6, y + 2, INK)
    for i in range(5):
        y = y1 - 80 + i * 12
        box(img, x0 + 6, y, x1 - 6, y + 2, INK)


def piano(img, x0, y0, x1, y1):
    box(img, x0, y0, x1, y1, (235, 235, 235))
    for y in range(y0, y1, 14):
        box(img, x0, y, x1, y + 1, (120, 120, 120))
    for y in range(y0 + 8, y1, 28):
        box(img, x0, y, x0 + (x1 - x0) * 3 // 5, y + 8, (20, 20, 20))


def picture(logarithmic):
    img = np.zeros((H, W, 4), dtype=np.uint8)
    img[..., :3] = BACK
    img[..., 3] = 255
    box(img, 0, 0, W, 40, (52, 55, 61))
    if logarithmic:
        staff(img, 10, 50, 90, H - 110)
        piano(img, 94, 50, 134, H - 110)
        spectrogram(img, 140, 50, 680, H - 110, True)
        spectrum(img, 690, 50, W - 10, H - 110, True, True)
        frame(img, 140, 50, 680, H - 110)
    else:
        spectrogram(img, 10, 50, W - 10, H - 200, False)
        spectrum(img, 10, H - 190, W - 10, H - 110, False, False)
        frame(img, 10, 50, W - 10, H - 200)
    # The waveform lane.
    xs = np.arange(10, W - 10)
    amp = (0.5 + 0.45 * np.sin(xs / 37.0)) * np.abs(np.sin(xs / 5.3)) * 40
    for i, x in enumerate(xs):
        box(img, x, int(H - 55 - amp[i]), x + 1, int(H - 55 + amp[i]) + 1, (110, 170, 230))
    return img


def main():
    write_png(os.path.join(HERE, "..", "modern_layout@2x.png"), picture(True))
    write_png(os.path.join(HERE, "..", "classic_layout@2x.png"), picture(False))


if __name__ == "__main__":
    main()
