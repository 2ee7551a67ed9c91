#!/usr/bin/env python3
"""Figures of a captured mix: what the mixer sent to the sound device, as raw 16-bit stereo.

    mix_report.py FILE [--rate 44100] [--alone SECONDS] [--loop SECONDS]

Peak, samples at full scale and clipping events (full-scale runs less than 10 ms apart count as
one); the loudness of the music alone (the capture's last SECONDS, minus the last two) and of
the loudest moments of play before that (400 ms windows, as EBU R 128's momentary loudness,
without its frequency weighting); and the music's loop point, when the capture passes it: the
largest step between two samples within 50 ms of it against the music alone's steps, and its
quietest 10 ms against its median.
"""
import array
import math
import operator
import sys


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def rms(x):
    return math.sqrt(math.fsum(map(operator.mul, x, x)) / len(x)) if x else 0.0


def main():
    args = sys.argv[1:]
    opts = {"--rate": "44100", "--alone": "40", "--loop": "0"}
    files = []
    while args:
        a = args.pop(0)
        if a in opts and args:
            opts[a] = args.pop(0)
        else:
            files.append(a)
    if len(files) != 1:
        raise SystemExit(__doc__)
    rate = int(opts["--rate"])
    with open(files[0], "rb") as f:
        pcm = array.array("h", f.read())
    if sys.byteorder != "little":
        pcm.byteswap()
    left, right = pcm[0::2], pcm[1::2]
    n = len(left)
    seconds = n / rate
    top = max(max(pcm), -min(pcm)) if pcm else 0
    full = [i // 2 for i, s in enumerate(pcm) if s >= 32767 or s <= -32767]
    events, last = 0, -rate
    for i in full:
        if i - last > rate // 100:
            events += 1
        last = i
    mono = array.array("d", (0.5 * (a + b) / 32768 for a, b in zip(left, right)))
    print("capture: %.1f s at %d Hz, stereo; left and right %s" % (seconds, rate, "equal" if left == right else "differ"))
    print("peak: %d of 32767 (%.1f dBFS); samples at full scale: %d; clipping events: %d" % (top, db(top / 32767), len(full), events))

    alone_s = float(opts["--alone"])
    a0, a1 = int(max(0, seconds - alone_s) * rate), int(max(0, seconds - 2) * rate)
    alone = mono[a0:a1]
    w, hop = int(0.4 * rate), int(0.1 * rate)
    play = mono[:a0]
    moments = sorted(rms(play[i:i + w]) for i in range(0, max(0, len(play) - w), hop))
    if alone and moments:
        music = db(rms(alone))
        print("music alone (%.0f s to %.0f s): %.1f dBFS" % (a0 / rate, a1 / rate, music))
        print("play before it: median 400 ms window %.1f dBFS, loudest %.1f dBFS (%.1f dB over the music alone)"
              % (db(moments[len(moments) // 2]), db(moments[-1]), db(moments[-1]) - music))
        # The effect's own share of the loudest window, with the music's power taken out.
        fx = moments[-1] ** 2 - rms(alone) ** 2
        if fx > 0:
            print("loudest effect, the music's power taken out: %.1f dBFS, %.1f dB over the music"
                  % (db(math.sqrt(fx)), db(math.sqrt(fx)) - music))

    loop = float(opts["--loop"])
    if loop > 0 and seconds > loop + 1 and a0 / rate < loop - 1:
        steps = sorted(abs(alone[i + 1] - alone[i]) for i in range(0, len(alone) - 1, 3))
        ref = steps[int(len(steps) * 0.999)]
        s0, s1 = int((loop - 0.05) * rate), int((loop + 0.05) * rate)
        seam = max(abs(mono[i + 1] - mono[i]) for i in range(s0, s1))
        b = rate // 100
        blocks = sorted(rms(mono[i:i + b]) for i in range(int((loop - 1) * rate), int((loop + 1) * rate), b))
        med = sorted(rms(alone[i:i + b]) for i in range(0, len(alone) - b, b))[len(alone) // b // 2]
        print("loop point at %.1f s: largest step within 50 ms %.4f (music alone's 99.9th percentile %.4f); "
              "quietest 10 ms within 1 s %.1f dB under the music's median" % (loop, seam, ref, db(med) - db(blocks[0])))


if __name__ == "__main__":
    main()
