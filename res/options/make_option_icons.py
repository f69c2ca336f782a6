#!/usr/bin/python3
"""Draws the pictures of the Settings window into this folder: the page list's icons (a
normal and a selected one per page, light ink for the dark page list), the round test button
of the Playback page and the four spectrum types of the Analyzer View page. Run with Debian's
python3 (python3-numpy); the PNGs are committed, so the build does not run it. The shapes
come from ../icons/make_icons.py."""

import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "icons"))
import make_icons as g  # noqa: E402

SUB = g.SUB
PAGE_INK = (203, 208, 217)
SELECTED_INK = (255, 255, 255)


def use_cell(size):
    """Makes the shape functions of make_icons draw into a cell of size pixels."""
    g.U, g.V = g.grid(size * SUB)


def coverage(mask, size):
    return mask.reshape(size, SUB, size, SUB).mean(axis=(1, 3))


def ink_image(mask, size, ink):
    img = np.zeros((size, size, 4), dtype=np.uint8)
    img[:, :, 0], img[:, :, 1], img[:, :, 2] = ink
    img[:, :, 3] = np.round(coverage(mask, size) * 255).astype(np.uint8)
    return img


def layered_image(layers, size):
    """layers: (mask, (r, g, b), opacity) from the bottom up, composed over transparency."""
    rgb = np.zeros((size, size, 3))
    alpha = np.zeros((size, size))
    for mask, colour, opacity in layers:
        a = coverage(mask, size) * opacity
        rgb = rgb * (1 - a)[:, :, None] + np.array(colour)[None, None, :] * a[:, :, None]
        alpha = alpha * (1 - a) + a
    img = np.zeros((size, size, 4), dtype=np.uint8)
    safe = np.where(alpha > 0, alpha, 1)
    img[:, :, :3] = np.round(rgb / safe[:, :, None]).clip(0, 255).astype(np.uint8)
    img[:, :, 3] = np.round(alpha * 255).astype(np.uint8)
    return img


def page_glyphs():
    keys = g.frame(0.08, 0.26, 0.92, 0.76, 0.06)
    for x in (0.29, 0.5, 0.71):
        keys |= g.line(x, 0.26, x, 0.76, 0.05)
    for x in (0.22, 0.36, 0.64, 0.78):
        keys |= g.rect(x - 0.045, 0.26, x + 0.045, 0.54)
    palette = g.ring(0.5, 0.5, 0.36, 0.08)
    for cx, cy in ((0.36, 0.36), (0.62, 0.32), (0.7, 0.56), (0.38, 0.64)):
        palette |= g.circle(cx, cy, 0.07)
    scale = g.line(0.3, 0.1, 0.3, 0.9, 0.07)
    for i, y in enumerate(np.linspace(0.16, 0.84, 7)):
        scale |= g.line(0.3, y, 0.5 if i % 3 == 0 else 0.42, y, 0.05)
    scale |= g.line(0.58, 0.84, 0.85, 0.16, 0.06)
    ambitus = g.line(0.2, 0.2, 0.2, 0.8, 0.07) | g.line(0.2, 0.2, 0.32, 0.2, 0.07) \
        | g.line(0.2, 0.8, 0.32, 0.8, 0.07) | g.circle(0.58, 0.66, 0.12) | g.line(0.69, 0.66, 0.69, 0.16, 0.06)
    pointer = g.poly((0.26, 0.08), (0.26, 0.74), (0.68, 0.56)) | g.line(0.44, 0.6, 0.6, 0.9, 0.13)
    letter = g.line(0.18, 0.86, 0.44, 0.14, 0.1) | g.line(0.44, 0.14, 0.7, 0.86, 0.1) \
        | g.line(0.3, 0.6, 0.58, 0.6, 0.08) | g.line(0.72, 0.5, 0.92, 0.5, 0.06) | g.line(0.82, 0.4, 0.82, 0.86, 0.06)
    view = g.frame(0.1, 0.16, 0.9, 0.84, 0.07) | g.line(0.62, 0.16, 0.62, 0.84, 0.05) \
        | g.line(0.18, 0.66, 0.3, 0.4) | g.line(0.3, 0.4, 0.42, 0.56) | g.line(0.42, 0.56, 0.54, 0.3)
    speaker = g.rect(0.12, 0.38, 0.3, 0.62) | g.poly((0.28, 0.38), (0.5, 0.18), (0.5, 0.82), (0.28, 0.62)) \
        | (g.ring(0.5, 0.5, 0.2, 0.07) & (g.U > 0.6)) | (g.ring(0.5, 0.5, 0.36, 0.07) & (g.U > 0.66))
    return [
        ("record_opt", g.G["mic"]()),
        ("playback_opt", speaker),
        ("analyzer_opt", g.G["spectrum"]()),
        ("analyzer_view", view),
        ("colorscheme", palette),
        ("scale", scale),
        ("notes", g.G["sliders"]()),
        ("ambitus", ambitus),
        ("navigation", pointer),
        ("keyboard", keys),
        ("fonts", letter),
        ("advanced_settings", g.G["gear"]()),
    ]


def spectrum_curve(t):
    """A spectrum with four harmonics over a falling floor, 0..1 upwards."""
    peaks = sum(h * np.exp(-((t - c) / 0.06) ** 2) for c, h in ((0.18, 0.62), (0.4, 0.48), (0.62, 0.34), (0.84, 0.24)))
    return np.clip(0.18 + 0.16 * (1 - t) + peaks, 0, 0.9)


def spectrum_pictures(size):
    use_cell(size)
    top = 0.92 - spectrum_curve(g.U) * 0.84
    under = (g.V >= top) & (g.V <= 0.92) & (g.U >= 0.06) & (g.U <= 0.94)
    outline = np.zeros_like(under)
    ts = np.linspace(0.06, 0.94, 200)
    ys = 0.92 - spectrum_curve(ts) * 0.84
    for (x0, y0), (x1, y1) in zip(zip(ts, ys), zip(ts[1:], ys[1:])):
        outline |= g.line(x0, y0, x1, y1, 0.08)
    blue = (96, 140, 240)
    grey = (150, 150, 160)
    bands = [(under & (g.V >= b), c, 1.0) for b, c in ((0.0, (214, 56, 48)), (0.45, (236, 138, 36)),
                                                         (0.62, (226, 190, 40)), (0.78, (52, 166, 82)))]
    near_peaks = under & (g.V <= top + 0.14)
    return {
        "spectrum_outline_no_fill@2x.png": layered_image([(outline, blue, 1.0)], size),
        "spectrum_outline_and_monochrome_fill@2x.png": layered_image([(under, grey, 0.8), (outline, blue, 1.0)],
                                                                      size),
        "spectrum_outline_and_fill@2x.png": layered_image(bands + [(outline, blue, 1.0)], size),
        "spectrum_PeakFill@2x.png": layered_image([(near_peaks, (236, 138, 36), 1.0), (outline, blue, 1.0)], size),
    }


def test_button(size):
    use_cell(size)
    disc = g.circle(0.5, 0.5, 0.46)
    play = g.poly((0.4, 0.3), (0.72, 0.5), (0.4, 0.7))
    return layered_image([(disc, (150, 150, 158), 1.0), (play, (255, 255, 255), 1.0)], size)


def main():
    size = 128
    use_cell(size)
    for base, mask in page_glyphs():
        g.write_png(os.path.join(HERE, f"icohd_{base}_512@2x.png"), ink_image(mask, size, PAGE_INK))
        g.write_png(os.path.join(HERE, f"icohd_{base}_512_h@2x.png"), ink_image(mask, size, SELECTED_INK))
    for name, img in spectrum_pictures(64).items():
        g.write_png(os.path.join(HERE, name), img)
    g.write_png(os.path.join(HERE, "icohd_previewPlayback@2x.png"), test_button(48))


if __name__ == "__main__":
    main()
