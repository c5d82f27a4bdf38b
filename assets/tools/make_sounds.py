#!/usr/bin/env python3
"""Writes the game's sound effects and music loop to assets/sounds as small mono WAV files.

Every sound is synthesised here from sine partials, envelopes and a little filtered noise, so
the pack carries no recorded audio. Run again after changing a sound; the output is
deterministic (the noise has a fixed seed).
"""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "sounds"


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)


def bell(freq, seconds, decay, partials=((1, 1.0), (2, 0.35), (3, 0.12)), attack=0.004):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t * decay)
        out.append(env * sum(a * math.sin(2 * math.pi * freq * k * t) for k, a in partials))
    return out


def mix(into, sound, at_seconds, gain=1.0):
    start = int(at_seconds * RATE)
    need = start + len(sound)
    if len(into) < need:
        into.extend([0.0] * (need - len(into)))
    for i, s in enumerate(sound):
        into[start + i] += s * gain
    return into


def normalise(samples, peak):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


def write(name, samples, peak=0.8, rate=RATE):
    samples = normalise(samples, peak)
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


def stroke():
    # A soft pencil touch: a short burst of low-passed noise.
    rng = random.Random(7)
    out, last = [], 0.0
    for i in range(int(0.07 * RATE)):
        t = i / RATE
        last += 0.25 * (rng.uniform(-1, 1) - last)
        out.append(last * math.exp(-t * 60) * min(1.0, t / 0.003))
    return out


def tap():
    return bell(note(10), 0.06, 70, partials=((1, 1.0), (2.5, 0.2)))


def success():
    out = []
    for k, semis in enumerate((3, 7, 10, 15)):  # C5 E5 G5 C6
        mix(out, bell(note(semis), 0.9, 5.5), k * 0.09, 0.8)
    return out


def miss():
    # Two soft, low notes falling a little: "not quite", never a buzzer.
    out = []
    mix(out, bell(note(-5), 0.22, 14, partials=((1, 1.0),), attack=0.02), 0.0)
    mix(out, bell(note(-8), 0.28, 12, partials=((1, 1.0),), attack=0.02), 0.11)
    return out


def coin(step):
    # The ten landings climb a major scale from E6, so the award rises as it fills.
    scale = (0, 2, 4, 5, 7, 9, 11, 12, 14, 16)
    return bell(note(19 + scale[step]), 0.16, 26, partials=((1, 1.0), (2.76, 0.25)))


def purchase():
    out = []
    mix(out, bell(note(14), 0.2, 18), 0.0)
    mix(out, bell(note(21), 0.45, 8), 0.08)
    return out


def skin():
    out = []
    for k, semis in enumerate((10, 14, 17, 22, 26)):
        mix(out, bell(note(semis), 0.7, 6), k * 0.07, 0.7)
    return out


def music():
    # Eight seconds of a quiet music-box waltz over soft pads, seamless when looped.
    rate = 16000
    beats = 24
    beat = 8.0 / beats
    n = int(8.0 * rate)
    out = [0.0] * n
    chords = ((3, 7, 10), (-2, 2, 5), (0, 3, 7), (-4, 0, 3))  # C, G, Am, F
    melody = (15, 10, 7, 14, 10, 5, 12, 7, 3, 12, 8, 3)
    for b in range(beats):
        freq = note(melody[(b * 5) % len(melody)] + 12)
        start = int(b * beat * rate)
        for i in range(int(0.5 * rate)):
            t = i / rate
            j = (start + i) % n
            out[j] += 0.35 * math.exp(-t * 7) * min(1.0, t / 0.005) * math.sin(2 * math.pi * freq * t)
    for c, chord in enumerate(chords):
        start = int(c * 2.0 * rate)
        for i in range(int(2.0 * rate)):
            t = i / rate
            env = math.sin(math.pi * t / 2.0) ** 2
            s = sum(math.sin(2 * math.pi * note(semis - 12) * t) for semis in chord)
            out[(start + i) % n] += 0.12 * env * s
    return out, rate


def main():
    write("stroke", stroke(), 0.35)
    write("tap", tap(), 0.4)
    write("success", success(), 0.8)
    write("miss", miss(), 0.35)
    for step in range(10):
        write(f"coin_{step + 1:02d}", coin(step), 0.45)
    write("purchase", purchase(), 0.7)
    write("skin", skin(), 0.75)
    samples, rate = music()
    write("music", samples, 0.5, rate)


if __name__ == "__main__":
    main()
