#!/usr/bin/env python3
"""Writes the program's three sound cues as 16-bit PCM mono WAV files at 44.1 kHz.

    Zoomout.wav   a falling sweep (the quadratic equation window opens)
    clear.wav     a soft noise burst (the display is cleared)
    complete.wav  a rising two-note chime (an evaluation starts)

Standard library only. The output is deterministic (the noise comes from a fixed-seed generator), so
running the script again reproduces the committed files.

Usage: make_cues.py [OUTPUT_DIR]   (default: the folder of this script)
"""

import math
import os
import struct
import sys
import wave

RATE = 44100
PEAK = 0.45  # about -7 dBFS: clearly audible, never harsh


def raised_cosine(position, length):
    """0 at position 0, rising smoothly to 1 at position == length."""
    if position >= length:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * position / length)


def edge_fades(samples, fade_in, fade_out):
    """Short raised-cosine fades at both ends so that neither end clicks."""
    count = len(samples)
    fade_in_samples = int(fade_in * RATE)
    fade_out_samples = int(fade_out * RATE)
    return [
        value
        * raised_cosine(i, fade_in_samples)
        * raised_cosine(count - 1 - i, fade_out_samples)
        for i, value in enumerate(samples)
    ]


def normalised(samples, peak=PEAK):
    highest = max(abs(v) for v in samples)
    return [v * peak / highest for v in samples]


def falling_sweep(duration=0.30, start_hz=1320.0, end_hz=440.0):
    """An exponential glide down by an octave and a half, with a soft second harmonic."""
    count = int(duration * RATE)
    samples = []
    phase = 0.0
    for i in range(count):
        t = i / count
        frequency = start_hz * (end_hz / start_hz) ** t
        phase += 2.0 * math.pi * frequency / RATE
        loudness = 1.0 - 0.35 * t  # fades a little as it falls
        samples.append(loudness * (math.sin(phase) + 0.18 * math.sin(2.0 * phase)))
    return edge_fades(normalised(samples), 0.008, 0.040)


def soft_burst(duration=0.16, seed=0x5EED):
    """White noise through two one-pole low-pass filters, with a fast attack and a quick decay."""
    count = int(duration * RATE)
    state = seed
    low1 = low2 = 0.0
    cutoff = 1.0 - math.exp(-2.0 * math.pi * 2600.0 / RATE)
    samples = []
    for i in range(count):
        # 32-bit linear congruential generator: the same noise on every machine.
        state = (1664525 * state + 1013904223) & 0xFFFFFFFF
        noise = state / 2147483648.0 - 1.0
        low1 += cutoff * (noise - low1)
        low2 += cutoff * (low1 - low2)
        seconds = i / RATE
        samples.append(low2 * math.exp(-seconds / 0.035))
    return edge_fades(normalised(samples), 0.003, 0.030)


def chime(duration=0.50, notes=((0.0, 880.0), (0.12, 1318.5))):
    """Two bell-like notes a fifth apart (A5 then E6), each with a few partials and its own decay."""
    count = int(duration * RATE)
    partials = ((1.0, 1.0), (2.0, 0.25), (3.0, 0.08))
    samples = [0.0] * count
    for onset, frequency in notes:
        first = int(onset * RATE)
        for i in range(first, count):
            seconds = (i - first) / RATE
            envelope = raised_cosine(seconds, 0.004) * math.exp(-seconds / 0.13)
            tone = sum(
                weight * math.sin(2.0 * math.pi * frequency * multiple * seconds)
                for multiple, weight in partials
            )
            samples[i] += envelope * tone
    return edge_fades(normalised(samples), 0.002, 0.060)


def write_wav(path, samples):
    frames = b"".join(
        struct.pack("<h", max(-32767, min(32767, round(v * 32767.0)))) for v in samples
    )
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


CUES = {
    "Zoomout.wav": falling_sweep,
    "clear.wav": soft_burst,
    "complete.wav": chime,
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(folder, exist_ok=True)
    for name, make in CUES.items():
        samples = make()
        path = os.path.join(folder, name)
        write_wav(path, samples)
        print("%s: %.3f s, %d frames" % (path, len(samples) / RATE, len(samples)))


if __name__ == "__main__":
    main()
