#!/usr/bin/env python3
"""Checks what a recording of the audio server's output holds against the cues expected in it.

    cue_recording_check.py RECORDING CUE_DIR EXPECTED_CUE...

RECORDING is raw signed 16-bit little-endian mono at 44.1 kHz (parecord --raw). CUE_DIR holds the cue
WAV files. The recording must hold exactly the expected cues, one sound each, in order:
  - the sounds are found as runs of 10 ms windows above -40 dBFS (gaps under 80 ms are bridged, so a
    brief stall of the audio server does not split a cue in two);
  - there are as many sounds as expected cues (a cue that should have been dropped and was played
    anyway either adds a sound or, played over the first one, lengthens it);
  - each sound lasts as long as its cue (at least 80 % of it, at most 120 ms more): a cue cut short
    or one with another cue mixed into it fails;
  - each sound begins with its cue's waveform (normalised cross-correlation over the first 40 ms);
  - each is clearly audible (peak above -20 dBFS).
Prints what it measured. Exit status 0 when all holds, 1 otherwise.
"""

import math
import operator
import struct
import sys
import wave

RATE = 44100
WINDOW = RATE // 100  # 10 ms
GATE = 32767 * 10 ** (-40 / 20)  # -40 dBFS
BRIDGE_WINDOWS = 8  # gaps shorter than 80 ms belong to the same sound
ONSET = int(0.040 * RATE)
MIN_CORRELATION = 0.8
MIN_PEAK_DBFS = -20.0
TOO_LONG = 0.120  # seconds beyond the cue's own length


def samples_of(raw):
    count = len(raw) // 2
    return struct.unpack("<%dh" % count, raw[: 2 * count])


def read_cue(path):
    with wave.open(path, "rb") as cue:
        if cue.getsampwidth() != 2 or cue.getframerate() != RATE:
            sys.exit("%s: expected 16-bit samples at %d Hz" % (path, RATE))
        frames = samples_of(cue.readframes(cue.getnframes()))
        channels = cue.getnchannels()
    if channels == 2:  # the server mixes stereo down the same way for a mono recording
        frames = [(frames[i] + frames[i + 1]) // 2 for i in range(0, len(frames), 2)]
    return frames


def loud_windows(samples):
    flags = []
    for start in range(0, len(samples) - WINDOW + 1, WINDOW):
        window = samples[start : start + WINDOW]
        rms = math.sqrt(sum(v * v for v in window) / WINDOW)
        flags.append(rms >= GATE)
    return flags


def sounds_in(samples):
    """(first sample, end sample) of each sound."""
    flags = loud_windows(samples)
    runs = []
    for index, loud in enumerate(flags):
        if not loud:
            continue
        if runs and index - runs[-1][1] <= BRIDGE_WINDOWS:
            runs[-1][1] = index + 1
        else:
            runs.append([index, index + 1])
    return [(first * WINDOW, end * WINDOW) for first, end in runs]


def correlation(a, b):
    """Normalised correlation of two equally long stretches of audio (both close to zero mean)."""
    energy = sum(map(operator.mul, a, a)) * sum(map(operator.mul, b, b))
    return sum(map(operator.mul, a, b)) / math.sqrt(energy) if energy else 0.0


def best_onset_correlation(recording, sound_start, cue):
    """The cue's first 40 ms against the recording near where the sound was found to begin."""
    reference = cue[:ONSET]
    best = 0.0
    # The gate finds the sound up to a window late (a soft fade-in), so search a little around it.
    for lag in range(-2 * WINDOW, WINDOW, 1):
        start = sound_start + lag
        if start < 0 or start + ONSET > len(recording):
            continue
        best = max(best, correlation(recording[start : start + ONSET], reference))
    return best


def dbfs(value):
    return 20 * math.log10(value / 32767) if value > 0 else -math.inf


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    recording_path, cue_dir, expected = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(recording_path, "rb") as raw:
        recording = samples_of(raw.read())
    cues = {name: read_cue("%s/%s.wav" % (cue_dir, name)) for name in set(expected)}

    sounds = sounds_in(recording)
    print("recording: %.2f s, %d sound(s)" % (len(recording) / RATE, len(sounds)))
    failures = []
    for index, (start, end) in enumerate(sounds):
        part = recording[start:end]
        peak = max(abs(v) for v in part)
        rms = math.sqrt(sum(v * v for v in part) / len(part))
        print(
            "  sound %d: at %.3f s, %.3f s long, peak %.1f dBFS, rms %.1f dBFS"
            % (index + 1, start / RATE, (end - start) / RATE, dbfs(peak), dbfs(rms))
        )
    if len(sounds) != len(expected):
        failures.append(
            "expected %d sound(s) (%s), heard %d" % (len(expected), ", ".join(expected), len(sounds))
        )

    for index, (name, (start, end)) in enumerate(zip(expected, sounds)):
        cue = cues[name]
        reference = sounds_in(list(cue) + [0] * (RATE // 10))
        cue_length = (reference[-1][1] - reference[0][0]) / RATE
        heard = (end - start) / RATE
        peak = dbfs(max(abs(v) for v in recording[start:end]))
        match = best_onset_correlation(recording, start, cue)
        print(
            "  sound %d as %s: %.3f s heard, %.3f s expected, onset correlation %.3f"
            % (index + 1, name, heard, cue_length, match)
        )
        if heard < 0.8 * cue_length:
            failures.append(
                "sound %d (%s) is cut short: %.3f s of %.3f s" % (index + 1, name, heard, cue_length)
            )
        if heard > cue_length + TOO_LONG:
            failures.append(
                "sound %d (%s) lasts %.3f s, more than its %.3f s: another cue played over it"
                % (index + 1, name, heard, cue_length)
            )
        if match < MIN_CORRELATION:
            failures.append("sound %d does not begin like %s (correlation %.3f)" % (index + 1, name, match))
        if peak < MIN_PEAK_DBFS:
            failures.append("sound %d (%s) is too quiet: peak %.1f dBFS" % (index + 1, name, peak))

    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
