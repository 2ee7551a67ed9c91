#!/usr/bin/env python3
"""Puts a square picture (8-bit RGBA PNG) in the middle of a full square of one colour, for a
maskable icon (a launcher may cut it to any shape: the art stays inside the safe circle).

    maskable-icon.py ART.png OUT.png SIZE RRGGBB
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    pos, w, h, idat = 8, 0, 0, []
    while pos < len(data):
        n = struct.unpack(">I", data[pos:pos + 4])[0]
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype != 6 or interlace:
                sys.exit("maskable-icon: %s is not an 8-bit RGBA PNG" % path)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(b"".join(idat)), w * 4, [], bytearray(w * 4)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, rows


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    art, out, size, colour = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    bg = bytes.fromhex(colour)
    w, h, rows = read_png(art)
    ox, oy = (size - w) // 2, (size - h) // 2
    lines = []
    for y in range(size):
        line = bytearray(bg * size)
        if oy <= y < oy + h:
            src = rows[y - oy]
            for x in range(w):
                r, g, b, a = src[4 * x:4 * x + 4]
                o = 3 * (ox + x)
                for k, v in enumerate((r, g, b)):
                    line[o + k] = (v * a + line[o + k] * (255 - a)) // 255
        lines.append(b"\0" + bytes(line))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(b"".join(lines), 9)) + chunk(b"IEND", b"")
    open(out, "wb").write(png)


if __name__ == "__main__":
    main()
