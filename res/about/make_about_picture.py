#!/usr/bin/python3
"""Draws the About box's background picture, res/tqx-dlg@2x.jpg (994 x 628): a dark field with
the harmonics of a sung tone. Run with Debian's python3 (python3-numpy) and ffmpeg; the JPEG is
committed, so the build does not run it."""

import os
import subprocess
import sys
import tempfile

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "icons"))
from make_icons import write_png  # noqa: E402

W, H = 994, 628


def main():
    x = np.arange(W)[None, :]
    y = np.arange(H)[:, None]
    img = np.zeros((H, W, 4), dtype=np.float64)
    base = np.array([18, 22, 34], dtype=np.float64)
    img[..., :3] = base + (y / H * 14.0)[..., None]
    f0 = 1.0 + 0.02 * np.sin(x / W * 10 * np.pi)
    glow = np.zeros((H, W))
    for k in range(1, 14):
        row = H - 40 - k * 38 * f0
        glow += 0.9 ** k * np.exp(-((y - row) / 3.0) ** 2)
    fade = np.clip(x / 200.0, 0, 1) * np.clip((W - x) / 200.0, 0, 1)
    glow *= fade
    colour = np.array([80, 150, 255], dtype=np.float64)
    img[..., :3] += glow[..., None] * colour * 0.55
    img[..., :3] = np.clip(img[..., :3], 0, 255)
    img[..., 3] = 255
    with tempfile.TemporaryDirectory() as folder:
        png = os.path.join(folder, "about.png")
        write_png(png, img.astype(np.uint8))
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", png, "-q:v", "3",
                        os.path.join(HERE, "..", "tqx-dlg@2x.jpg")], check=True)


if __name__ == "__main__":
    main()
