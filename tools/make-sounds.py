#!/usr/bin/env python3
"""Writes the game's music and sound effects as WAV files into a folder.

    make-sounds.py OUT_DIR

Everything is synthesised here from sine partials and envelopes (standard library only), so
no audio is committed: the build runs this into its assets folder. The music "bg1" is built on
a circular buffer, every note's tail wrapping round to the start, so the loop has no seam.
Each file is normalised to a fixed peak below full scale; the script refuses to write a file
that would clip or a loop whose ends do not meet.
"""
import array
import math
import os
import sys
import wave

RATE = 32000
TAU = 2 * math.pi


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def add_note(buf, start, freq, dur, amp, partials, attack, decay, circular):
    """Adds a note of `dur` seconds whose envelope rises in `attack` seconds and then falls
    exponentially with time constant `decay`; partials are (multiple, weight)."""
    n = len(buf)
    s0 = int(start * RATE)
    length = int(dur * RATE)
    a = max(1, int(attack * RATE))
    tail = max(1, int(0.02 * RATE))  # the last 20 ms fade to silence, so notes never click off
    steps = [(TAU * freq * m / RATE, w) for m, w in partials if freq * m < RATE / 2.2]
    for i in range(length):
        if i < a:
            env = 0.5 - 0.5 * math.cos(math.pi * i / a)
        else:
            env = math.exp(-(i - a) / (decay * RATE))
        if i > length - tail:
            env *= (length - i) / tail
        v = 0.0
        for step, w in steps:
            v += w * math.sin(step * i)
        j = s0 + i
        if circular:
            j %= n
        elif j >= n:
            break
        buf[j] += amp * env * v


def lowpass(buf, cutoff, circular):
    """One-pole low-pass; around a loop it runs twice so the state at the start is the state at
    the end."""
    k = 1 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    passes = 2 if circular else 1
    out = buf
    for p in range(passes):
        out = array.array('d', buf)
        for i in range(len(buf)):
            y += k * (buf[i] - y)
            out[i] = y
    return out


def echo(buf, delay, feedback, circular):
    d = int(delay * RATE)
    n = len(buf)
    out = array.array('d', buf)
    for _ in range(3 if circular else 1):
        for i in range(n):
            j = i - d
            if j >= 0 or circular:
                out[i] = buf[i] + feedback * out[j % n]
    return out


def normalise(buf, peak):
    top = max(abs(v) for v in buf)
    if top == 0:
        raise SystemExit("make-sounds: silent buffer")
    g = peak / top
    return array.array('d', (v * g for v in buf))


def write(path, buf, loop=False):
    samples = array.array('h', (int(round(v * 32767)) for v in buf))
    if max(abs(s) for s in samples) >= 32767:
        raise SystemExit("make-sounds: %s would clip" % path)
    if loop:
        # The step across the seam must look like any other step of the music.
        steps = sorted(abs(samples[i + 1] - samples[i]) for i in range(len(samples) - 1))
        seam = abs(samples[0] - samples[-1])
        if seam > steps[int(len(steps) * 0.999)]:
            raise SystemExit("make-sounds: %s loop has a seam (%d)" % (path, seam))
    else:
        if abs(samples[0]) > 64 or abs(samples[-1]) > 64:
            raise SystemExit("make-sounds: %s starts or ends with a click" % path)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


SOFT = [(1, 1.0), (2, 0.25), (3, 0.08)]
BELL = [(1, 1.0), (2, 0.4), (3, 0.15), (4.2, 0.08)]
PAD = [(1, 1.0), (2, 0.18), (3, 0.05)]


def bg1():
    # 32 s: four chords of 8 s (Cmaj7, Am7, Fmaj7, G6) at 60 beats a minute; a slow pad, a
    # soft bass and a pentatonic arpeggio, all wrapping round the loop.
    length = 32.0
    buf = array.array('d', bytes(8 * int(length * RATE)))
    chords = [
        (48, [60, 64, 67, 71]),
        (45, [57, 60, 64, 67]),
        (41, [57, 60, 65, 69]),
        (43, [59, 62, 67, 69]),
    ]
    arp = [0, 1, 2, 3, 2, 1, 2, 3]
    for c, (bass, tones) in enumerate(chords):
        t0 = c * 8.0
        for tone in tones[:3]:
            add_note(buf, t0, midi(tone - 12), 10.0, 0.05, PAD, 2.5, 4.0, True)
        add_note(buf, t0, midi(bass - 12), 7.5, 0.16, SOFT, 0.05, 2.5, True)
        add_note(buf, t0 + 4.0, midi(bass - 12), 4.0, 0.10, SOFT, 0.05, 1.6, True)
        for b in range(16):
            tone = tones[arp[b % 8]] + (12 if b % 8 == 3 and c % 2 else 0)
            vel = 0.09 if b % 4 == 0 else 0.06
            add_note(buf, t0 + b * 0.5, midi(tone), 1.6, vel, BELL, 0.006, 0.45, True)
    buf = echo(buf, 0.375, 0.28, True)
    buf = lowpass(buf, 3500, True)
    return normalise(buf, 0.7)


def effect(seconds, notes, cutoff=6000, peak=0.8):
    buf = array.array('d', bytes(8 * int(seconds * RATE)))
    for start, freq, dur, amp, partials, attack, decay in notes:
        add_note(buf, start, freq, dur, amp, partials, attack, decay, False)
    buf = lowpass(buf, cutoff, False)
    # Fade the last 10 ms to silence: nothing may end on a step.
    f = int(0.01 * RATE)
    for i in range(f):
        buf[-1 - i] *= i / f
    return normalise(buf, peak)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    sounds = {
        # A light tick.
        "button": effect(0.09, [(0.0, 1320, 0.08, 1.0, SOFT, 0.002, 0.018)], peak=0.6),
        # A soft wooden knock as a piece meets the board.
        "shape-placed": effect(0.16, [(0.0, 196, 0.15, 1.0, [(1, 1.0), (2.7, 0.35), (5.1, 0.1)], 0.002, 0.035),
                                      (0.0, 784, 0.05, 0.25, SOFT, 0.001, 0.01)], cutoff=3000, peak=0.75),
        # A rising major arpeggio.
        "success": effect(1.3, [(0.00, midi(72), 1.0, 0.6, BELL, 0.004, 0.35),
                                (0.09, midi(76), 1.0, 0.6, BELL, 0.004, 0.35),
                                (0.18, midi(79), 1.0, 0.6, BELL, 0.004, 0.35),
                                (0.27, midi(84), 1.0, 0.8, BELL, 0.004, 0.5)]),
        # Two steps up, then a held chord.
        "result": effect(1.8, [(0.00, midi(67), 0.5, 0.6, BELL, 0.005, 0.25),
                               (0.16, midi(72), 0.5, 0.6, BELL, 0.005, 0.25),
                               (0.34, midi(72), 1.4, 0.5, PAD, 0.02, 0.7),
                               (0.34, midi(76), 1.4, 0.45, PAD, 0.02, 0.7),
                               (0.34, midi(79), 1.4, 0.45, PAD, 0.02, 0.7),
                               (0.34, midi(84), 1.4, 0.35, BELL, 0.01, 0.6)], cutoff=5000),
        # Two quick bright notes, a fifth apart.
        "claimcoin": effect(0.45, [(0.00, midi(83), 0.12, 0.7, BELL, 0.002, 0.05),
                                   (0.07, midi(88), 0.37, 0.8, BELL, 0.002, 0.12)], cutoff=8000, peak=0.7),
    }
    for name, buf in sounds.items():
        write(os.path.join(out, name + ".wav"), buf)
    write(os.path.join(out, "bg1.wav"), bg1(), loop=True)


if __name__ == "__main__":
    main()
