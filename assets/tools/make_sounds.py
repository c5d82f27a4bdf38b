#!/usr/bin/env python3
"""Writes the game's sound effects and music loop to assets/sounds as mono 16-bit WAV files.

Every sound is synthesised here from sine partials, envelopes and a little filtered noise, so
the pack carries no recorded audio. Run again after changing a sound; the output is
deterministic (the noise has a fixed seed).

Each sound ends in silence: its notes are let ring until they have died away and the last
stretch is faded to zero, so no effect stops on an audible sample (a click) and the music
loop joins its silent end to its silent start. `palettenest content check` holds the pack to
that.
"""
import math
import random
from array import array
import wave
from pathlib import Path

RATE = 22050
MUSIC_RATE = 32000
OUT = Path(__file__).resolve().parent.parent / "sounds"
# The last stretch of every sound fades to zero along a raised cosine.
FADE_SECONDS = 0.05


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)


def bell(freq, seconds, decay, partials=((1, 1.0), (2, 0.35), (3, 0.12)), attack=0.004, rate=RATE):
    # Higher partials die faster, as they do on a struck bar.
    n = int(seconds * rate)
    out = [0.0] * n
    for k, a in partials:
        step = 2 * math.pi * freq * k / rate
        partial_decay = decay * (1 + 0.6 * (k - 1))
        for i in range(n):
            t = i / rate
            out[i] += a * math.exp(-t * partial_decay) * math.sin(step * i)
    for i in range(min(n, int(attack * rate))):
        out[i] *= i / (attack * rate)
    return out


def mix(into, sound, at_seconds, gain=1.0, rate=RATE):
    start = int(at_seconds * rate)
    need = start + len(sound)
    if len(into) < need:
        into.extend([0.0] * (need - len(into)))
    for i, s in enumerate(sound):
        into[start + i] += s * gain
    return into


def fade_out(samples, rate, seconds=FADE_SECONDS):
    n = min(len(samples), int(seconds * rate))
    for i in range(n):
        samples[len(samples) - n + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / n)
    return samples


def normalise(samples, peak):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


def write(name, samples, peak=0.8, rate=RATE):
    samples = fade_out(normalise(samples, peak), rate)
    OUT.mkdir(parents=True, exist_ok=True)
    pcm = array("h", (int(round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    with wave.open(str(OUT / f"{name}.wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(pcm.tobytes())


def stroke():
    # A soft pencil touch: a short burst of low-passed noise.
    rng = random.Random(7)
    out, last = [], 0.0
    for i in range(int(0.14 * RATE)):
        t = i / RATE
        last += 0.25 * (rng.uniform(-1, 1) - last)
        out.append(last * math.exp(-t * 60) * min(1.0, t / 0.003))
    return out


def tap():
    return bell(note(10), 0.12, 70, partials=((1, 1.0), (2.5, 0.2)))


def success():
    out = []
    for k, semis in enumerate((3, 7, 10, 15)):  # C5 E5 G5 C6
        mix(out, bell(note(semis), 1.3, 5.5), k * 0.09, 0.8)
    return out


def miss():
    # Two soft, low notes falling a little: "not quite", never a buzzer.
    out = []
    mix(out, bell(note(-5), 0.5, 14, partials=((1, 1.0),), attack=0.02), 0.0)
    mix(out, bell(note(-8), 0.62, 12, partials=((1, 1.0),), attack=0.02), 0.11)
    return out


def coin(step):
    # The ten landings climb a major scale from E6, so the award rises as it fills.
    scale = (0, 2, 4, 5, 7, 9, 11, 12, 14, 16)
    return bell(note(19 + scale[step]), 0.28, 26, partials=((1, 1.0), (2.76, 0.25)))


def purchase():
    out = []
    mix(out, bell(note(14), 0.4, 18), 0.0)
    mix(out, bell(note(21), 0.9, 8), 0.08)
    return out


def skin():
    out = []
    for k, semis in enumerate((10, 14, 17, 22, 26)):
        mix(out, bell(note(semis), 1.15, 6), k * 0.07, 0.7)
    return out


# The music: a minute-long music-box piece in C major at 96 beats a minute, 24 bars of four
# beats in three eight-bar sections (a theme, a gentler middle with a broken-chord
# accompaniment, the theme varied over a new turn of chords). The last bar rests on the
# dominant, so the loop's return to the first bar's tonic sounds like the next phrase.
BEAT = 60.0 / 96
BAR = 4 * BEAT
CHORDS = {  # semitones above C
    "C": (0, 4, 7), "Dm": (2, 5, 9), "Em": (4, 7, 11), "F": (5, 9, 12), "G": (7, 11, 14), "Am": (9, 12, 16),
}
PROGRESSION = (
    "C", "Am", "F", "G", "C", "Em", "F", "G",
    "Am", "F", "C", "G", "F", "G", "Em", "Am",
    "C", "Am", "Dm", "G", "F", "G", "C", "G",
)
# Each bar's melody as (beat, beats held, semitones above C5).
MELODY = (
    ((0, 1, 4), (1, 1, 7), (2, 1.5, 12), (3.5, 0.5, 11)),
    ((0, 2, 9), (2, 1, 7), (3, 1, 4)),
    ((0, 1, 5), (1, 1, 9), (2, 1, 12), (3, 1, 9)),
    ((0, 3, 7), (3, 1, 2)),
    ((0, 1, 4), (1, 1, 7), (2, 1, 12), (3, 1, 16)),
    ((0, 1.5, 14), (1.5, 0.5, 12), (2, 2, 11)),
    ((0, 1, 9), (1, 1, 12), (2, 1, 17), (3, 1, 16)),
    ((0, 2, 14), (2, 1, 11), (3, 1, 7)),
    ((0, 1, 12), (1, 0.5, 11), (1.5, 2.5, 9)),
    ((0, 1, 9), (1, 1, 7), (2, 2, 5)),
    ((0, 1, 4), (1, 1, 5), (2, 1, 7), (3, 1, 12)),
    ((0, 2, 11), (2, 1, 9), (3, 1, 11)),
    ((0, 1.5, 12), (1.5, 0.5, 9), (2, 2, 5)),
    ((0, 1, 14), (1, 1, 11), (2, 1, 7), (3, 1, 11)),
    ((0, 2, 16), (2, 1, 14), (3, 1, 11)),
    ((0, 1, 12), (1, 1, 11), (2, 2, 9)),
    ((0, 1, 7), (1, 1, 4), (2, 1, 7), (3, 1, 12)),
    ((0, 2, 16), (2, 1, 12), (3, 1, 9)),
    ((0, 1, 5), (1, 1, 9), (2, 1.5, 14), (3.5, 0.5, 12)),
    ((0, 2, 11), (2, 1, 7), (3, 1, 11)),
    ((0, 1, 9), (1, 1, 12), (2, 2, 17)),
    ((0, 1, 16), (1, 1, 14), (2, 2, 11)),
    ((0, 2, 12), (2, 1, 7), (3, 1, 4)),
    ((0, 2, 2), (2, 1, -1)),
)
C5 = 3  # semitones from A4
MUSIC_BOX = ((1, 1.0), (2, 0.3), (3, 0.1), (4.2, 0.05))


def pad_tone(freq, seconds, rate):
    # Two slightly detuned sines beat slowly against each other: a soft, breathing chord.
    n = int(seconds * rate)
    attack, release = 0.35 * rate, 0.45 * rate
    out = [0.0] * n
    for detune in (-0.6, 0.6):
        step = 2 * math.pi * (freq + detune) / rate
        for i in range(n):
            out[i] += math.sin(step * i)
    for i in range(n):
        env = min(1.0, i / attack, (n - i) / release)
        out[i] *= math.sin(0.5 * math.pi * max(0.0, env)) ** 2
    return out


def music():
    rate = MUSIC_RATE
    n = int(len(PROGRESSION) * BAR * rate)
    out = [0.0] * n

    def place(sound, at_seconds, gain):
        start = int(at_seconds * rate)
        for i, s in enumerate(sound[: n - start]):
            out[start + i] += s * gain

    for bar, (chord_name, phrase) in enumerate(zip(PROGRESSION, MELODY)):
        at = bar * BAR
        chord = CHORDS[chord_name]
        section = bar // 8
        for beat, held, semis in phrase:
            ring = max(1.2, held * BEAT + 0.8)
            place(bell(note(C5 + semis), ring, 2.2 / max(held, 0.75), MUSIC_BOX, rate=rate), at + beat * BEAT, 0.34)
        # The pad holds each bar's chord around C4, overlapping the next bar a little.
        for tone in chord:
            place(pad_tone(note(C5 - 12 + tone), BAR + 0.4, rate), at, 0.035)
        # The bass: the root on the first beat and the fifth on the third.
        root = chord[0] if chord[0] < 7 else chord[0] - 12
        place(bell(note(C5 - 24 + root), 1.6, 2.5, ((1, 1.0), (2, 0.25)), 0.01, rate), at, 0.22)
        place(bell(note(C5 - 24 + root + 7), 1.3, 2.8, ((1, 1.0), (2, 0.25)), 0.01, rate), at + 2 * BEAT, 0.16)
        # The middle section and the return add a broken chord in eighths, an octave up.
        if section >= 1:
            tones = (chord[0], chord[1], chord[2], chord[1] + 12 if section == 2 else chord[1])
            for k in range(8):
                tone = tones[k % len(tones)] if k < 4 else tones[(7 - k) % len(tones)]
                place(bell(note(C5 + tone), 0.6, 7, ((1, 1.0), (2, 0.2)), rate=rate), at + k * BEAT / 2, 0.07)
    # The last beat fades the dominant out, so the loop ends where it starts: in silence.
    tail = int(BEAT * rate)
    for i in range(tail):
        out[n - tail + i] *= math.cos(0.5 * math.pi * (i + 1) / tail) ** 2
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
