#!/usr/bin/env python3
"""Writes the game's music and sound effects as WAV files into a folder.

    make-sounds.py OUT_DIR [--report]

Everything is synthesised here from sine partials and envelopes (standard library only), so
no audio is committed: the build runs this into its assets folder. The music "bg1" is built on
a circular buffer, every note's tail and echo wrapping round to the start, so the loop has no
seam.

The files are the mix: the music and the music source play at full volume, so the levels set
here are the levels heard. Before writing anything the script checks, and refuses on a fault:
- no file clips, and the music's peak plus the loudest effect's peak stays below full scale
  with room for the mixer's resampling, so music and effects together never clip;
- the music sits 6 to 9 dB under every effect, the short ones too (loudness as `loudness`
  measures it: an effect over its loudest 400 ms, as the ear hears it over the music);
- a phone speaker plays them: every effect has most of its energy between 500 Hz and 5 kHz,
  and the music between 300 Hz and 5 kHz, little of it lower;
- effects start and end on silence, and the step across the music's loop point is like any
  other step of the music.
--report prints the figures behind those checks.
"""
import argparse
import array
import cmath
import functools
import itertools
import math
import operator
import os
import sys
import wave

# Mono, 16 bits. The content stays under 5 kHz, so 22.05 kHz keeps it whole at a modest size.
RATE = 22050
TAU = 2 * math.pi

# Mix levels: every effect's loudness in dB of full scale (unless its peak reaches the cap
# first: the short ones, whose decays are long enough to come within 6 dB of the others), the
# music MUSIC_GAP dB under the effects' median, and the room the peaks leave.
EFFECT_LOUDNESS = -18.0
MUSIC_GAP = 8.0
EFFECT_PEAK = 0.55
MIX_PEAK = 0.9   # music peak + loudest effect peak; the rest is room for resampling overshoot

# The band checks (fractions of the signal's energy).
EFFECT_BAND = (500, 5000, 0.6)
MUSIC_BAND = (300, 5000, 0.7)
MUSIC_LOW_MAX = 0.15  # below 300 Hz


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def silence(seconds):
    return array.array('d', bytes(8 * int(round(seconds * RATE))))


@functools.lru_cache(maxsize=None)
def envelope(n, attack, decay):
    """A raised-cosine rise over `attack` samples, then an exponential fall with time constant
    `decay` samples; the last 20 ms fade to silence, so a note never clicks off."""
    a = max(1, min(attack, n))
    rise = [0.5 - 0.5 * math.cos(math.pi * i / a) for i in range(a)]
    fall = list(itertools.accumulate(itertools.repeat(math.exp(-1 / decay), n - a - 1), operator.mul, initial=1.0))
    env = rise + fall[:n - a]
    tail = min(n, int(0.02 * RATE))
    for k in range(1, tail + 1):
        env[n - k] *= (k - 1) / tail
    return env


@functools.lru_cache(maxsize=None)
def note(freq, seconds, partials, attack, decay):
    """One note at unit amplitude: partials are (multiple of freq, weight), the ones near the
    Nyquist frequency left out. Each partial is a phasor turned by a fixed step, whose
    imaginary part is the sine. Cached: melodies repeat their notes."""
    n = int(round(seconds * RATE))
    total = itertools.repeat(0j, n)
    for m, w in partials:
        if freq * m >= RATE / 2.2:
            continue
        turn = cmath.exp(1j * TAU * freq * m / RATE)
        total = map(operator.add, total, itertools.accumulate(itertools.repeat(turn, n - 1), operator.mul, initial=complex(w)))
    sines = map(operator.attrgetter('imag'), total)
    return tuple(map(operator.mul, sines, envelope(n, int(attack * RATE), decay * RATE)))


def mix_in(buf, start, samples, amp, circular):
    """Adds samples × amp into buf from sample `start`; around a loop the end wraps to the
    start, otherwise it is cut."""
    n = len(buf)
    pos = 0
    while pos < len(samples):
        j = (start + pos) % n if circular else start + pos
        if j >= n:
            break
        m = min(len(samples) - pos, n - j)
        part = samples[pos:pos + m]
        buf[j:j + m] = array.array('d', map(operator.add, buf[j:j + m], map(operator.mul, part, itertools.repeat(amp))))
        pos += m
        if not circular:
            break


def add_note(buf, start, freq, dur, amp, voice, circular=False):
    partials, attack, decay = voice
    mix_in(buf, int(round(start * RATE)), note(freq, dur, partials, attack, decay), amp, circular)


def echo(buf, delay, feedback, taps):
    """Repeats the signal every `delay` seconds, each repeat `feedback` times the one before,
    around the loop (the last beats' echoes sound over the first)."""
    d = int(round(delay * RATE)) % len(buf)
    out = array.array('d', buf)
    for _ in range(taps):
        shifted = out[-d:] + out[:-d]
        out = array.array('d', map(operator.add, buf, map(operator.mul, shifted, itertools.repeat(feedback))))
    return out


def scale(buf, g):
    return array.array('d', map(operator.mul, buf, itertools.repeat(g)))


# ---- Measures ----

def peak(buf):
    return max(max(buf), -min(buf))


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def loudness(buf, whole=False):
    """Loudness as EBU R 128 takes it, less its frequency weighting: RMS in dB of full scale,
    an effect's over its loudest 400 ms (a shorter one counted with the silence after it, as
    the ear does), the music's over the whole loop."""
    if whole:
        return db(math.sqrt(math.fsum(map(operator.mul, buf, buf)) / len(buf)))
    w, hop = int(0.4 * RATE), int(0.05 * RATE)
    x = list(buf) + [0.0] * max(0, w - len(buf))
    energy = max(math.fsum(map(operator.mul, x[i:i + w], x[i:i + w])) for i in range(0, len(x) - w + 1, hop))
    return db(math.sqrt(energy / w))


def fft(x):
    """FFT of a list whose length is a power of two (recursive radix 2)."""
    n = len(x)
    if n == 2:
        return [x[0] + x[1], x[0] - x[1]]
    even, odd = fft(x[0::2]), fft(x[1::2])
    t = list(map(operator.mul, _twiddles(n), odd))
    return list(map(operator.add, even, t)) + list(map(operator.sub, even, t))


@functools.lru_cache(maxsize=None)
def _twiddles(n):
    return tuple(cmath.exp(-2j * math.pi * k / n) for k in range(n // 2))


def spectrum(buf, size=1024, frames=120):
    """Power per frequency bin, summed over Hann-windowed frames (half overlapping; a long
    signal is sampled at `frames` evenly spaced frames)."""
    x = list(buf) + [0.0] * max(0, size - len(buf))
    starts = list(range(0, len(x) - size + 1, size // 2))
    if len(starts) > frames:
        starts = [starts[k * len(starts) // frames] for k in range(frames)]
    win = [0.5 - 0.5 * math.cos(TAU * i / size) for i in range(size)]
    power = [0.0] * (size // 2)
    for s in starts:
        bins = fft(list(map(operator.mul, x[s:s + size], win)))
        for k in range(1, size // 2):
            power[k] += abs(bins[k]) ** 2
    return [(k * RATE / size, p) for k, p in enumerate(power)]


def band(bins, lo, hi):
    total = math.fsum(p for _, p in bins)
    return math.fsum(p for f, p in bins if lo <= f < hi) / total


# ---- Voices: (partials, attack seconds, decay time constant seconds) ----

BELL = ((1, 1.0), (2, 0.35), (3, 0.14), (4.2, 0.06))
SOFT = ((1, 1.0), (2, 0.25), (3, 0.08))
WARM = ((1, 1.0), (2, 0.3), (3, 0.12), (4, 0.05))
# The bass is heard through its harmonics: a phone speaker does not play its fundamental.
BASS = ((1, 0.45), (2, 1.0), (3, 0.6), (4, 0.3), (5, 0.15), (6, 0.08))
WOOD = ((1, 1.0), (2.76, 0.45), (5.4, 0.15))

LEAD = (BELL, 0.006, 0.55)
LEGATO = (WARM, 0.05, 1.4)
PLUCK = (SOFT, 0.004, 0.22)
PAD = (WARM, 0.6, 3.0)
BASSV = (BASS, 0.01, 0.5)
TICK = (WOOD, 0.001, 0.012)


# ---- The music ----

BEAT = 0.6        # 100 beats a minute
BAR = 4 * BEAT
C, D, E, F, G, A, B = 60, 62, 64, 65, 67, 69, 71

# Forty bars (96 s): a theme of two four-bar phrases (question, answer), the theme varied,
# a bridge in the relative minor's colours, a quiet call-and-response break, and the theme once
# more, whose last bar leads back to the first.
CHORDS = {
    'C': (C, (E, G, C + 12)), 'Am': (A - 12, (E, A, C + 12)), 'F': (F - 12, (F, A, C + 12)),
    'G': (G - 12, (D + 12, G, B)), 'Dm': (D, (F, A, D + 12)), 'Em': (E, (E, G, B)),
}
FORM = [
    # section, chords of its eight bars
    ('theme', ['C', 'Am', 'F', 'G', 'C', 'Am', 'Dm', 'G']),
    ('variation', ['C', 'Am', 'F', 'G', 'C', 'Em', 'F', 'C']),
    ('bridge', ['F', 'G', 'Em', 'Am', 'F', 'G', 'Am', 'G']),
    ('break', ['Am', 'F', 'C', 'G', 'Am', 'F', 'Dm', 'G']),
    ('reprise', ['C', 'Am', 'F', 'G', 'C', 'Am', 'Dm', 'G']),
]
# Melodies: per bar, (beat, MIDI note, beats).
Q = [  # the question, over C Am F G
    [(0, 76, 1), (1, 79, 1), (2, 84, 1.5), (3.5, 83, 0.5)],
    [(0, 81, 2), (2, 76, 1), (3, 79, 1)],
    [(0, 77, 1), (1, 81, 1), (2, 84, 1), (3, 81, 1)],
    [(0, 79, 3), (3, 74, 1)],
]
MELODY = {
    'theme': Q + [
        [(0, 76, 1), (1, 79, 1), (2, 84, 1), (3, 86, 1)],
        [(0, 88, 2), (2, 84, 1), (3, 81, 1)],
        [(0, 77, 1.5), (1.5, 81, 0.5), (2, 86, 1), (3, 84, 1)],
        [(0, 83, 2), (2, 79, 1.5)],
    ],
    'variation': [
        [(0, 76, 0.5), (0.5, 77, 0.5), (1, 79, 1), (2, 84, 1), (3, 83, 0.5), (3.5, 84, 0.5)],
        [(0, 81, 1.5), (1.5, 79, 0.5), (2, 76, 1), (3, 79, 1)],
        [(0, 77, 0.5), (0.5, 79, 0.5), (1, 81, 1), (2, 84, 1), (3, 86, 1)],
        [(0, 86, 1), (1, 84, 1), (2, 83, 1), (3, 79, 1)],
        [(0, 84, 1), (1, 79, 1), (2, 76, 1), (3, 79, 1)],
        [(0, 83, 2), (2, 79, 1), (3, 76, 1)],
        [(0, 81, 1), (1, 77, 1), (2, 84, 1), (3, 86, 1)],
        [(0, 84, 3)],
    ],
    'bridge': [
        [(0, 81, 2), (2, 84, 2)],
        [(0, 83, 2), (2, 86, 2)],
        [(0, 79, 1), (1, 83, 1), (2, 88, 2)],
        [(0, 84, 3), (3, 81, 1)],
        [(0, 77, 1), (1, 81, 1), (2, 84, 2)],
        [(0, 86, 2), (2, 83, 1), (3, 79, 1)],
        [(0, 88, 2), (2, 84, 1), (3, 81, 1)],
        [(0, 83, 2), (2, 86, 1.5)],
    ],
    'break': [
        [(0, 81, 0.5), (0.5, 84, 0.5), (1, 88, 1)],
        [(2, 84, 0.5), (2.5, 81, 0.5), (3, 77, 1)],
        [(0, 79, 0.5), (0.5, 84, 0.5), (1, 88, 1)],
        [(2, 86, 0.5), (2.5, 83, 0.5), (3, 79, 1)],
        [(0, 81, 0.5), (0.5, 84, 0.5), (1, 88, 1), (2, 86, 1), (3, 84, 1)],
        [(0, 81, 2), (2, 77, 2)],
        [(0, 86, 1), (1, 84, 1), (2, 81, 1), (3, 77, 1)],
        [(0, 79, 2), (2, 83, 1), (3, 86, 1)],
    ],
    'reprise': Q + [
        [(0, 88, 1), (1, 86, 1), (2, 84, 1), (3, 79, 1)],
        [(0, 81, 1), (1, 84, 1), (2, 88, 2)],
        [(0, 86, 1.5), (1.5, 84, 0.5), (2, 81, 1), (3, 77, 1)],
        [(0, 79, 2), (2, 77, 1), (3, 74, 1)],
    ],
}
# How each section is played: lead voice and level, accompaniment pattern, bass, ticks.
ARRANGEMENT = {
    'theme':     dict(lead=LEAD, lead_amp=0.16, arp='offbeat', bass='beats', ticks=False, pad=0.05),
    'variation': dict(lead=LEAD, lead_amp=0.16, arp='eighths', bass='beats', ticks=True, pad=0.05),
    'bridge':    dict(lead=LEGATO, lead_amp=0.12, arp='rising', bass='long', ticks=True, pad=0.06),
    'break':     dict(lead=LEAD, lead_amp=0.13, arp='eighths', bass='none', ticks=False, pad=0.04),
    'reprise':   dict(lead=LEAD, lead_amp=0.16, arp='eighths', bass='beats', ticks=True, pad=0.05),
}


@functools.lru_cache(maxsize=None)
def pad_chord(tones):
    """The chord's tones held over the bar and a little past it, as one sound."""
    parts = [note(midi(t), BAR + 1.2, *PAD) for t in tones]
    return tuple(map(lambda *v: math.fsum(v), *parts))


def accompany(buf, t0, chord, style, bar_index):
    root, tones = CHORDS[chord]
    up = [t + 12 for t in tones]  # the arpeggio an octave over the pad
    if style['arp'] == 'offbeat':
        for b in range(4):
            add_note(buf, t0 + (b + 0.5) * BEAT, midi(up[b % 3]), 0.5, 0.05, PLUCK, True)
    elif style['arp'] == 'eighths':
        order = [0, 1, 2, 1] if bar_index % 2 == 0 else [0, 2, 1, 2]
        for k in range(8):
            vel = 0.055 if k % 2 == 0 else 0.04
            add_note(buf, t0 + k * BEAT / 2, midi(up[order[k % 4]]), 0.5, vel, PLUCK, True)
    elif style['arp'] == 'rising':
        for k in range(4):
            add_note(buf, t0 + k * BEAT, midi(up[k % 3] + (12 if k == 3 else 0) - 12), 1.0, 0.05, PLUCK, True)
    mix_in(buf, int(round(t0 * RATE)), pad_chord(tones), style['pad'], True)
    bass = root if root >= 48 else root + 12
    if style['bass'] == 'beats':
        add_note(buf, t0, midi(bass), 1.4 * BEAT, 0.09, BASSV, True)
        add_note(buf, t0 + 2 * BEAT, midi(bass), 0.9 * BEAT, 0.07, BASSV, True)
        add_note(buf, t0 + 3 * BEAT, midi(bass + 7), 0.9 * BEAT, 0.06, BASSV, True)
    elif style['bass'] == 'long':
        add_note(buf, t0, midi(bass), 3.5 * BEAT, 0.09, (BASS, 0.02, 1.5), True)
    if style['ticks']:
        for b in (1, 3):
            add_note(buf, t0 + b * BEAT, 2350.0, 0.05, 0.05, TICK, True)


def bg1():
    bars = sum(len(chords) for _, chords in FORM)
    buf = silence(bars * BAR)
    bar = 0
    for section, chords in FORM:
        style = ARRANGEMENT[section]
        for k, chord in enumerate(chords):
            t0 = bar * BAR
            accompany(buf, t0, chord, style, k)
            for beat, tone, beats in MELODY[section][k]:
                add_note(buf, t0 + beat * BEAT, midi(tone), beats * BEAT + 0.5, style['lead_amp'], style['lead'], True)
            bar += 1
    return echo(buf, 0.75 * BEAT, 0.28, 3)


# ---- The effects ----

def effect(seconds, notes):
    buf = silence(seconds)
    for start, freq, dur, amp, voice in notes:
        add_note(buf, start, freq, dur, amp, voice)
    return buf


def effects():
    bell = (BELL, 0.004, 0.35)
    return {
        # A light tick.
        "button": effect(0.22, [(0.0, 1480, 0.21, 1.0, (SOFT, 0.0015, 0.06))]),
        # A wooden knock as a piece meets the board: a small block, not a drum, so a phone
        # speaker plays it.
        "shape-placed": effect(0.3, [(0.0, 640, 0.29, 1.0, (WOOD, 0.001, 0.12)),
                                     (0.0, 1280, 0.14, 0.35, (SOFT, 0.001, 0.04))]),
        # A rising major arpeggio.
        "success": effect(1.3, [(0.00, midi(72), 1.0, 0.6, bell),
                                (0.09, midi(76), 1.0, 0.6, bell),
                                (0.18, midi(79), 1.0, 0.6, bell),
                                (0.27, midi(84), 1.0, 0.8, (BELL, 0.004, 0.5))]),
        # Two steps up, then a held chord.
        "result": effect(1.8, [(0.00, midi(79), 0.5, 0.6, (BELL, 0.005, 0.25)),
                               (0.16, midi(84), 0.5, 0.6, (BELL, 0.005, 0.25)),
                               (0.34, midi(76), 1.4, 0.45, (WARM, 0.02, 0.7)),
                               (0.34, midi(79), 1.4, 0.45, (WARM, 0.02, 0.7)),
                               (0.34, midi(84), 1.4, 0.45, (WARM, 0.02, 0.7)),
                               (0.34, midi(88), 1.4, 0.3, (BELL, 0.01, 0.6))]),
        # Two quick bright notes, a fourth apart.
        "claimcoin": effect(0.45, [(0.00, midi(83), 0.12, 0.7, (BELL, 0.002, 0.05)),
                                   (0.07, midi(88), 0.37, 0.8, (BELL, 0.002, 0.12))]),
    }


# ---- Checks and output ----

def to_pcm(buf):
    return array.array('h', map(round, map(operator.mul, buf, itertools.repeat(32767.0))))


def check_ends(name, pcm, loop, faults):
    if loop:
        # The step across the seam must look like any other step of the music.
        steps = sorted(abs(pcm[i + 1] - pcm[i]) for i in range(0, len(pcm) - 1, 7))
        seam = abs(pcm[0] - pcm[-1])
        if seam > steps[int(len(steps) * 0.999)]:
            faults.append("%s loop has a seam (%d)" % (name, seam))
        return seam, steps[len(steps) // 2]
    if abs(pcm[0]) > 64 or abs(pcm[-1]) > 64:
        faults.append("%s starts or ends with a click" % name)
    return None


def write(path, pcm):
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def main():
    out, report = parse_args(sys.argv[1:])

    # Effects: each brought to the common loudness, unless its peak would pass the cap first.
    sounds = {}
    for name, buf in effects().items():
        g = min(10 ** ((EFFECT_LOUDNESS - loudness(buf)) / 20), EFFECT_PEAK / peak(buf))
        sounds[name] = scale(buf, g)
    fx_level = sorted(loudness(b) for b in sounds.values())[len(sounds) // 2]
    music = bg1()
    music = scale(music, 10 ** ((fx_level - MUSIC_GAP - loudness(music, whole=True)) / 20))
    sounds["bg1"] = music
    peaks = {name: peak(buf) for name, buf in sounds.items()}
    levels = {name: loudness(buf, whole=name == "bg1") for name, buf in sounds.items()}

    faults = []
    worst_fx = max(p for name, p in peaks.items() if name != "bg1")
    mix_peak = peaks["bg1"] + worst_fx
    if mix_peak > MIX_PEAK:
        faults.append("music peak %.2f + effect peak %.2f leave no room in the mix" % (peaks["bg1"], worst_fx))
    gap = fx_level - levels["bg1"]
    for name, level in levels.items():
        if name != "bg1" and not 6 <= level - levels["bg1"] <= 9:
            faults.append("%s %.1f dB over the music, not 6 to 9" % (name, level - levels["bg1"]))

    rows = []
    pcms = {}
    for name, buf in sounds.items():
        loop = name == "bg1"
        lo, hi, need = MUSIC_BAND if loop else EFFECT_BAND
        bins = spectrum(buf)
        share, below = band(bins, lo, hi), band(bins, 0, 300)
        if share < need:
            faults.append("%s has %.0f%% of its energy between %d Hz and %d Hz, under %.0f%%" % (name, 100 * share, lo, hi, 100 * need))
        if loop and below > MUSIC_LOW_MAX:
            faults.append("%s has %.0f%% of its energy under 300 Hz" % (name, 100 * below))
        pcm = to_pcm(buf)
        if max(pcm) >= 32767 or min(pcm) <= -32767:
            faults.append("%s would clip" % name)
        seam = check_ends(name, pcm, loop, faults)
        pcms[name] = pcm
        rows.append((name, len(buf) / RATE, db(peaks[name]), levels[name], below,
                     band(bins, 300, 500), band(bins, 500, 5000), band(bins, 5000, RATE), seam))

    if report:
        print("%-13s %6s %7s %9s %10s %6s %8s %7s %6s" % ("sound", "length", "peak", "loudness", "over music", "<300", "300-500", "500-5k", ">5k"))
        for name, length, pk, loud, b0, b1, b2, b3, seam in rows:
            over = "" if name == "bg1" else "%+.1fdB" % (loud - levels["bg1"])
            print("%-13s %5.1fs %5.1fdB %7.1fdB %10s %5.1f%% %7.1f%% %6.1f%% %5.1f%%" % (name, length, pk, loud, over, 100 * b0, 100 * b1, 100 * b2, 100 * b3))
        print("music %.1f dB under the effects' median loudness; music peak + loudest effect peak = %.2f of full scale"
              % (gap, mix_peak))
        print("loop seam step %d (median step %d, in 16-bit units)" % rows[-1][-1])
    if faults:
        raise SystemExit("make-sounds: " + "; ".join(faults))

    os.makedirs(out, exist_ok=True)
    for name, pcm in pcms.items():
        write(os.path.join(out, name + ".wav"), pcm)


def parse_args(argv):
    """OUT_DIR and --report; --help prints the usage. A mistake is one line and status 2."""
    class Parser(argparse.ArgumentParser):
        def error(self, message):
            self.exit(2, "make-sounds.py: %s (try 'make-sounds.py --help')\n" % message)

    parser = Parser(prog="make-sounds.py", description=__doc__.split("\n\n", 2)[0],
                    epilog="\n\n".join(__doc__.split("\n\n")[2:]),
                    formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out_dir", metavar="OUT_DIR", help="the folder to write the sounds into")
    parser.add_argument("--report", action="store_true", help="print the figures behind the checks")
    a = parser.parse_args(argv)
    return a.out_dir, a.report


if __name__ == "__main__":
    main()
