#!/usr/bin/env python3
"""Makes the library's example recordings and their catalogue.

Synthesised voices (a glottal source with vibrato and jitter through formant
resonators), some with a second channel that imitates an electroglottograph.
Encodes them with sox (FLAC, Ogg Vorbis) and ffmpeg (AAC in M4A) and writes
catalog.json with each file's true size and SHA-256. With --key, also signs
the catalogue (RSASSA-PKCS1-v1_5, SHA-256) into catalog.json.sig.

Run from anywhere: python3 sampleLibrary/make_samples.py [--key private.pem]
"""

import argparse
import base64
import hashlib
import json
import math
import os
import random
import struct
import subprocess
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 22050

VOWELS = {
    "a": [(800, 80), (1150, 90), (2900, 120)],
    "e": [(400, 60), (1700, 90), (2600, 120)],
    "i": [(280, 50), (2250, 100), (2900, 120)],
    "o": [(450, 70), (800, 80), (2830, 120)],
    "u": [(325, 50), (700, 60), (2530, 120)],
}

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(name):
    """"A4" -> 440.0"""
    step = NOTE[name[0]]
    octave = int(name[-1])
    if len(name) == 3:
        step += 1 if name[1] == "#" else -1
    return 440.0 * 2 ** ((step + 12 * (octave - 4) - 9) / 12)


class Resonator:
    def __init__(self, freq, bandwidth):
        r = math.exp(-math.pi * bandwidth / RATE)
        self.a1 = 2 * r * math.cos(2 * math.pi * freq / RATE)
        self.a2 = -r * r
        self.gain = 1 - r
        self.y1 = self.y2 = 0.0

    def __call__(self, x):
        y = self.gain * x + self.a1 * self.y1 + self.a2 * self.y2
        self.y2, self.y1 = self.y1, y
        return y


def voice(notes, vowel_of, vibrato=(0.0, 0.0), fry=False, seed=1):
    """notes: list of (f0, seconds). Returns (audio, egg) float lists."""
    rng = random.Random(seed)
    audio, egg = [], []
    phase = 0.0
    t = 0
    for index, (f0, seconds) in enumerate(notes):
        formants = [Resonator(f, b) for f, b in VOWELS[vowel_of(index)]]
        count = int(seconds * RATE)
        for n in range(count):
            rate, extent = vibrato
            pitch = f0 * 2 ** (extent / 1200 * math.sin(2 * math.pi * rate * t / RATE))
            if fry:
                pitch = f0 * (1 + 0.15 * rng.uniform(-1, 1))
            phase += pitch / RATE
            if phase >= 1.0:
                phase -= 1.0
            # Rosenberg-like pulse: open phase 60 %, closed 40 %.
            open_part = 0.6
            if phase < open_part:
                source = 0.5 * (1 - math.cos(math.pi * phase / open_part))
                contact = 0.0
            else:
                source = math.cos(0.5 * math.pi * (phase - open_part) / (1 - open_part))
                contact = math.sin(math.pi * (phase - open_part) / (1 - open_part))
            # A fade of 30 ms at each end of a note.
            edge = min(n, count - n) / (0.03 * RATE)
            envelope = min(1.0, edge)
            x = source - 0.5
            y = sum(f(x) for f in formants)
            audio.append(envelope * y)
            egg.append(envelope * (contact - 0.5))
            t += 1
    peak = max(abs(v) for v in audio) or 1.0
    audio = [0.8 * v / peak for v in audio]
    egg = [0.7 * v for v in egg]
    return audio, egg


def write_wav(path, channels):
    frames = len(channels[0])
    with wave.open(path, "wb") as out:
        out.setnchannels(len(channels))
        out.setsampwidth(2)
        out.setframerate(RATE)
        data = bytearray()
        for i in range(frames):
            for channel in channels:
                data += struct.pack("<h", int(max(-1.0, min(1.0, channel[i])) * 32767))
        out.writeframes(bytes(data))


def encode(wav, target, fmt):
    if fmt == "flac":
        subprocess.run(["sox", wav, target], check=True)
    elif fmt == "ogg":
        subprocess.run(["sox", wav, "-C", "3", target], check=True)
    else:
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", wav, "-c:a", "aac", "-b:a", "64k",
                        "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:a", "+bitexact", target], check=True)


def scale(start, steps, seconds):
    f = hz(start)
    return [(f * 2 ** (s / 12), seconds) for s in steps]


MAJOR = [0, 2, 4, 5, 7, 9, 11, 12, 11, 9, 7, 5, 4, 2, 0]

SAMPLES = [
    # id, type, tags, title, description, file, notes, vowel, vibrato, fry, egg
    ("baritone-intervals", "A", ["baritone", "singing", "intervals"], "Baritone intervals",
     "Rising intervals from a third to an octave on \"ah\"", "A01_baritone_intervals.flac",
     [(hz("G2"), 0.7), (hz("B2"), 0.7), (hz("G2"), 0.7), (hz("D3"), 0.7), (hz("G2"), 0.7), (hz("G3"), 1.0)],
     "a", (5.2, 30), False, False),
    ("soprano-scale", "A", ["soprano", "singing", "scale"], "Soprano major scale",
     "A major scale up and down from C5 on \"ee\"", "A02_soprano_scale.ogg",
     scale("C5", MAJOR, 0.35), "i", (5.5, 25), False, False),
    ("tenor-vibrato", "A", ["tenor", "singing", "opera", "vibrato"], "Tenor vibrato",
     "A held A4 with a wide operatic vibrato", "A03_tenor_vibrato.m4a",
     [(hz("A4"), 4.0)], "a", (5.8, 90), False, False),
    ("baritone-vowels", "A", ["baritone", "vowels"], "Five vowels on one pitch",
     "A, E, I, O, U on D3, each for a second", "A04_baritone_vowels.flac",
     [(hz("D3"), 1.0)] * 5, "aeiou", (0.0, 0.0), False, False),
    ("vocal-fry", "A", ["vocal-fry", "register"], "Vocal fry",
     "Irregular low pulses of the fry register", "A05_vocal_fry.ogg",
     [(60.0, 3.0)], "o", (0.0, 0.0), True, False),
    ("soprano-opera", "A", ["soprano", "opera", "vibrato"], "Soprano aria phrase",
     "A short phrase around G5 with vibrato", "A06_soprano_opera.flac",
     [(hz("E5"), 0.8), (hz("G5"), 1.6), (hz("F5"), 0.6), (hz("E5"), 1.2)], "a", (5.6, 70), False, False),
    ("tenor-scale-egg", "E", ["tenor", "singing", "scale"], "Tenor scale with EGG",
     "A major scale from D3; audio on the left, EGG on the right", "E01_tenor_scale_egg.flac",
     scale("D3", MAJOR, 0.3), "a", (0.0, 0.0), False, True),
    ("baritone-register-egg", "E", ["baritone", "register"], "Register change with EGG",
     "A glide across the passaggio; audio and EGG", "E02_baritone_register_egg.flac",
     scale("A2", list(range(0, 13)), 0.25), "o", (0.0, 0.0), False, True),
    ("soprano-vowels-egg", "E", ["soprano", "vowels"], "Soprano vowels with EGG",
     "Five vowels on A4; audio and EGG", "E03_soprano_vowels_egg.ogg",
     [(hz("A4"), 0.8)] * 5, "aeiou", (5.0, 20), False, True),
    ("vocal-fry-egg", "E", ["vocal-fry", "register"], "Vocal fry with EGG",
     "Fry pulses with their contact signal", "E04_vocal_fry_egg.m4a",
     [(55.0, 2.5)], "a", (0.0, 0.0), True, True),
]

TAGS = ["soprano", "tenor", "baritone", "singing", "opera", "scale", "intervals", "vowels", "vibrato",
        "vocal-fry", "register"]
LABELS = {"vocal-fry": "Vocal fry", "register": "Registers"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--key", help="publisher's private key (PEM) to sign the catalogue with")
    parser.add_argument("--revision", type=int, default=1)
    args = parser.parse_args()

    entries = []
    with tempfile.TemporaryDirectory() as tmp:
        for seed, (sid, stype, tags, title, description, name, notes, vowels, vibrato, fry, with_egg) in \
                enumerate(SAMPLES, 1):
            audio, egg = voice(notes, lambda i: vowels[i % len(vowels)], vibrato, fry, seed)
            wav = os.path.join(tmp, sid + ".wav")
            write_wav(wav, [audio, egg] if with_egg else [audio])
            target = os.path.join(HERE, name)
            fmt = name.rsplit(".", 1)[1]
            encode(wav, target, fmt)
            data = open(target, "rb").read()
            entries.append({
                "id": sid,
                "type": stype,
                "tags": tags,
                "title": {"en": title},
                "description": {"en": description},
                "media": {"url": name, "bytes": len(data), "sha256": hashlib.sha256(data).hexdigest()},
                "audioSibling": None,
                "format": fmt,
                "durationSec": round(len(audio) / RATE, 3),
                "minAppVersion": "",
            })

    catalog = {
        "catalogVersion": 1,
        "revision": args.revision,
        "tags": [{"id": t, "label": {"en": LABELS.get(t, t.capitalize())}} for t in TAGS],
        "samples": entries,
    }
    path = os.path.join(HERE, "catalog.json")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        json.dump(catalog, out, indent=2, ensure_ascii=False)
        out.write("\n")
    if args.key:
        signature = subprocess.run(["openssl", "dgst", "-sha256", "-sign", args.key, path],
                                   check=True, capture_output=True).stdout
        with open(path + ".sig", "w") as out:
            out.write(base64.b64encode(signature).decode() + "\n")


if __name__ == "__main__":
    main()
