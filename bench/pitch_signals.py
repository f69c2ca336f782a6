#!/usr/bin/env python3
"""Synthetic sung vowels with exact f0 for bench/pitch-compare.sh, and the scoring of pitch tracks.

The voices are the model of tests/TestSupport/SungVowel: a Rosenberg glottal pulse train following
notes (abrupt steps) and a sinusoidal vibrato, differentiated and sent through formant resonators.

  pitch_signals.py write DIR            writes DIR/<name>.wav (44.1 kHz, 16 bit) for every voice
  pitch_signals.py score NAME TRACK HALF_WINDOW_S
      scores a track file of "time f0" lines (f0 <= 0 or non-numeric: no pitch) against voice NAME
      on the common 10 ms grid; prints "median_cents gross_percent voiced_percent offset_ms"
"""
import bisect
import math
import struct
import sys
import wave

RATE = 44100
C3 = 130.8127826502993
GRID_S = 0.01


class Voice:
    def __init__(self, notes, vibrato_rate=0.0, vibrato_cents=0.0,
                 formants=((700.0, 80.0), (1220.0, 90.0), (2600.0, 120.0))):
        self.notes = notes
        self.vibrato_rate = vibrato_rate
        self.vibrato_cents = vibrato_cents
        self.formants = formants
        self.seconds = sum(s for _, s in notes)

    def note_at(self, t):
        end = 0.0
        for f0, seconds in self.notes:
            end += seconds
            if t < end:
                return f0
        return self.notes[-1][0]

    def vibrato_factor(self, t):
        return 2.0 ** (self.vibrato_cents / 1200.0 * math.sin(2.0 * math.pi * self.vibrato_rate * t))

    def f0_at(self, t):
        return self.note_at(t) * self.vibrato_factor(t)

    def samples(self):
        n = int(self.seconds * RATE)
        x = [0.0] * n
        phase = 0.0
        for i in range(n):
            if phase < 0.4:
                g = 0.5 * (1.0 - math.cos(math.pi * phase / 0.4))
            elif phase < 0.56:
                g = math.cos(math.pi * (phase - 0.4) / 0.32)
            else:
                g = 0.0
            x[i] = g
            phase += self.f0_at(i / RATE) / RATE
            phase -= math.floor(phase)
        for i in range(n - 1, 0, -1):
            x[i] -= x[i - 1]
        if n:
            x[0] = 0.0
        for frequency, bandwidth in self.formants:
            r = math.exp(-math.pi * bandwidth / RATE)
            a1 = 2.0 * r * math.cos(2.0 * math.pi * frequency / RATE)
            a2 = -r * r
            y1 = y2 = 0.0
            for i in range(n):
                y = x[i] + a1 * y1 + a2 * y2
                y2, y1 = y1, y
                x[i] = y
        peak = max(abs(v) for v in x) or 1.0
        return [0.5 * v / peak for v in x]


def scale():
    steps = (0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24)
    return Voice([(C3 * 2.0 ** (s / 12.0), 0.5) for s in steps], 5.5, 40.0)


VOICES = {
    "scale": scale(),
    "soprano": Voice([(1046.502, 3.0)], 5.5, 60.0),
    "low": Voice([(97.999, 3.0)], 5.0, 30.0),
}


def write(folder):
    for name, voice in VOICES.items():
        data = voice.samples()
        with wave.open(f"{folder}/{name}.wav", "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in data))


def read_track(path):
    track = []
    with open(path) as lines:
        for line in lines:
            fields = line.split()
            if len(fields) < 2:
                continue
            try:
                t = float(fields[0])
            except ValueError:
                continue
            try:
                f = float(fields[1])
            except ValueError:
                f = 0.0
            track.append((t, f if f > 0.0 and math.isfinite(f) else 0.0))
    track.sort()
    return track


def value_at(track, times, t):
    """The track at time t: linear between the two frames around it when both are voiced and less
    than 50 cents apart, else the nearer frame when it lies within half a grid step; 0: no pitch."""
    k = bisect.bisect_left(times, t)
    if 0 < k < len(track):
        t0, t1 = times[k - 1], times[k]
        f0, f1 = track[k - 1][1], track[k][1]
        if f0 > 0.0 and f1 > 0.0 and abs(1200.0 * math.log2(f1 / f0)) <= 50.0 and t1 > t0:
            return f0 + (f1 - f0) * (t - t0) / (t1 - t0)
    near = [j for j in (k - 1, k) if 0 <= j < len(track)]
    if not near:
        return 0.0
    j = min(near, key=lambda j: abs(times[j] - t))
    return track[j][1] if abs(times[j] - t) <= GRID_S / 2 else 0.0


def score_at(voice, track, half_window, offset):
    """Scores on the 10 ms grid inside the voice (one window from either end)."""
    times = [t + offset for t, _ in track]
    errors = []
    evaluated = gross = 0
    t = half_window
    while t <= voice.seconds - half_window:
        evaluated += 1
        f = value_at(track, times, t)
        if f > 0.0:
            vibrato = voice.vibrato_factor(t)
            truths = (voice.f0_at(t), voice.note_at(t - half_window) * vibrato,
                      voice.note_at(t + half_window) * vibrato)
            error = min(abs(1200.0 * math.log2(f / truth)) for truth in truths)
            errors.append(error)
            gross += error > 50.0
        t += GRID_S
    errors.sort()
    median = errors[len(errors) // 2] if errors else float("nan")
    if evaluated == 0:
        return median, float("nan"), 0.0
    return median, 100.0 * gross / evaluated, 100.0 * len(errors) / evaluated


def score(name, path, half_window):
    voice = VOICES[name]
    track = read_track(path)
    if not track:
        sys.exit(f"pitch_signals.py: no pitch frames in {path}")
    # Trackers stamp their frames at the window start, centre or end: the offset (within 30 ms)
    # with the smallest median error aligns each with the truth.
    best = None
    for ms in range(-30, 31):
        result = score_at(voice, track, half_window, ms / 1000.0)
        key = (result[0] if result[0] == result[0] else 1e9) + result[1]
        if best is None or key < best[0]:
            best = (key, result, ms)
    median, gross_rate, voiced = best[1]
    print(f"{median:.2f} {gross_rate:.2f} {voiced:.1f} {best[2]}")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "write":
        write(sys.argv[2])
    elif len(sys.argv) == 5 and sys.argv[1] == "score":
        score(sys.argv[2], sys.argv[3], float(sys.argv[4]))
    else:
        sys.exit(__doc__)
