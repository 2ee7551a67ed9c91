#!/usr/bin/env python3
"""Cuts the page's web fonts down to the characters the game shows, as WOFF2.

    subset-fonts.py TABLE OUT_DIR SANS ARABIC THAI HEBREW CJK

TABLE is the translation table (CSV, a column per language). Each font keeps what it has of:
the table's texts in the languages it serves, printable ASCII and Latin-1 (log lines and
numbers), the general punctuation, and the digits and signs numbers are written with in
every language (Arabic-Indic, Thai). Layout features stay, so Arabic letters join and Thai
marks stack as in the whole font. The CJK font (a collection: its first face) serves the
Chinese, Japanese and Korean columns and the language names; the page fetches it only when a
CJK language is chosen. Re-run whenever the table changes (the build does).
"""
import csv
import sys

from fontTools import subset

CJK = {"CN", "TW", "JA", "KO"}
COMMON = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) | set(range(0x2010, 0x2028)) | \
    set(range(0x2030, 0x203B)) | set(range(0x0660, 0x066E)) | set(range(0x06F0, 0x06FA)) | \
    set(range(0x0E50, 0x0E5A)) | {0x061C, 0x200E, 0x200F, 0x202F, 0x2212, 0x25CC}


def table_chars(path, want):
    """Code points of every text in the columns `want` accepts (a predicate on the code)."""
    out = set()
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f))
    header = rows[0]
    for row in rows[1:]:
        for i, cell in enumerate(row[1:], start=1):
            if i < len(header) and want(header[i], row[0]):
                out.update(ord(c) for c in cell)
    return out


def cut(src, out, chars, number=0):
    opts = subset.Options()
    opts.layout_features = ["*"]
    opts.flavor = "woff2"
    opts.hinting = False
    opts.desubroutinize = True
    opts.font_number = number
    opts.notdef_outline = True
    font = subset.load_font(src, opts)
    s = subset.Subsetter(opts)
    s.populate(unicodes=sorted(chars))
    s.subset(font)
    subset.save_font(font, out, opts)


def main():
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    table, out, sans, arabic, thai, hebrew, cjk = sys.argv[1:]
    every = table_chars(table, lambda lang, key: lang not in CJK or key == "LanguageName")
    cut(sans, out + "/sans.woff2", every | COMMON)
    cut(arabic, out + "/arabic.woff2", every | COMMON)
    cut(thai, out + "/thai.woff2", every | COMMON)
    cut(hebrew, out + "/hebrew.woff2", every | COMMON)
    cut(cjk, out + "/cjk.woff2", table_chars(table, lambda lang, key: lang in CJK or key == "LanguageName") | COMMON)


if __name__ == "__main__":
    main()
