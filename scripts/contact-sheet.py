#!/usr/bin/env python3
"""Contact sheets of screenshots: each sheet holds up to COLS x ROWS pictures at half size, so a
tour of many screens can be looked over a few sheets at a time. Plain Python (zlib only): reads
and writes 8-bit RGB or RGBA PNGs as the game's screenshots are.

    scripts/contact-sheet.py OUT_PREFIX PICTURE.png... [--cols 2] [--rows 2]

Writes OUT_PREFIX-1.png, OUT_PREFIX-2.png, ... and prints their names.
"""
import argparse
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, [], 0, 0, 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind, body = data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlace")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        if f == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif f == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif f == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif f == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b, c = prev[i], prev[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def half(width, height, channels, rows):
    """Every other pixel of every other row, as RGB."""
    out = []
    for y in range(0, height - 1, 2):
        row = rows[y]
        line = bytearray()
        for x in range(0, width - 1, 2):
            i = x * channels
            line += row[i : i + 3]
        out.append(line)
    return width // 2, height // 2, out


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("out")
    ap.add_argument("pictures", nargs="+")
    ap.add_argument("--cols", type=int, default=2)
    ap.add_argument("--rows", type=int, default=2)
    a = ap.parse_args()
    per = a.cols * a.rows
    gap = 8
    for s in range(0, len(a.pictures), per):
        shots = [half(*read_png(p)) for p in a.pictures[s : s + per]]
        w = max(x[0] for x in shots)
        h = max(x[1] for x in shots)
        sheet_w, sheet_h = a.cols * w + (a.cols - 1) * gap, a.rows * h + (a.rows - 1) * gap
        sheet = [bytearray(b"\xff" * (sheet_w * 3)) for _ in range(sheet_h)]
        for k, (sw, sh, rows) in enumerate(shots):
            ox, oy = (k % a.cols) * (w + gap), (k // a.cols) * (h + gap)
            for y in range(sh):
                sheet[oy + y][ox * 3 : (ox + sw) * 3] = rows[y]
        name = f"{a.out}-{s // per + 1}.png"
        write_png(name, sheet_w, sheet_h, sheet)
        print(name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
