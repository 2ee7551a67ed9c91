#!/usr/bin/env python3
"""Every text of every language of the translation table has its glyphs in the page's fonts.

    font_coverage.py SITE TABLE

A language is drawn with the page's Latin/Cyrillic, Arabic, Thai and Hebrew fonts in turn, and
a Chinese, Japanese or Korean one with the CJK font after them; the language names (the
language panel) need the CJK font too. Exit 1 with what is missing.
"""
import csv
import os
import sys
import unicodedata

from fontTools.ttLib import TTFont

CJK = {"CN", "TW", "JA", "KO"}


def cmap(path):
    return set(TTFont(path).getBestCmap())


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, table = sys.argv[1:]
    if not os.path.exists(site + "/fonts/sans.woff2"):
        print("SKIPPED: no browser build in %s (make web)" % site)
        sys.exit(77)
    base = set()
    for name in ("sans", "arabic", "thai", "hebrew"):
        base |= cmap(site + "/fonts/" + name + ".woff2")
    cjk = base | cmap(site + "/fonts/cjk.woff2")
    with open(table, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f))
    header = rows[0]
    missing = {}
    texts = 0
    for row in rows[1:]:
        for i, cell in enumerate(row[1:], start=1):
            lang = header[i]
            have = cjk if lang in CJK or row[0] == "LanguageName" else base
            texts += 1
            for c in cell:
                if c.isspace() or unicodedata.category(c) in ("Cc", "Cf"):
                    continue
                if ord(c) not in have:
                    missing.setdefault(lang, set()).add(c)
    for lang, chars in sorted(missing.items()):
        print("%s: no glyph for %s" % (lang, " ".join("U+%04X %s" % (ord(c), c) for c in sorted(chars))))
    print("%d texts of %d languages: %s" % (texts, len(header) - 1, "all drawn" if not missing else "glyphs missing"))
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
