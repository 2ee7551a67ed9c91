#!/usr/bin/env python3
"""Writes the site's own files beside the built game.

    make-site.py WEB_DIR OUT_DIR

Copies the page shell and the manifest from WEB_DIR (the loader told the sizes of what the
first frame waits for, for an honest progress bar), and writes the service worker with the
list of every file to keep for offline play and a version made from their contents, so a
new build replaces what browsers have cached. The CJK font is left out of the list: it is
fetched (and then kept) only when a player chooses a CJK language. Last, every file that
compresses gets a brotli and a gzip copy beside it (NAME.br, NAME.gz) for the server to send.
"""
import gzip
import hashlib
import json
import os
import shutil
import sys

import brotli

SHELL = ["index.html", "shell.js", "manifest.webmanifest"]
LAZY = {"fonts/cjk.woff2"}
# What the first frame waits for (shell.js fetches them, with the fonts before the start).
FIRST_FRAME = ["tessera.wasm", "tessera.data", "tessera.js", "fonts/sans.woff2", "fonts/arabic.woff2",
               "fonts/thai.woff2", "fonts/hebrew.woff2"]
# Already compressed: a copy would gain nothing.
STORED = (".png", ".woff2", ".ogg", ".br", ".gz")


def precompress(out, rel):
    path = os.path.join(out, rel)
    with open(path, "rb") as f:
        data = f.read()
    for suffix, packed in ((".br", brotli.compress(data, quality=11)), (".gz", gzip.compress(data, 9, mtime=0))):
        if len(packed) < len(data) * 0.95:
            with open(path + suffix, "wb") as f:
                f.write(packed)
        elif os.path.exists(path + suffix):
            os.remove(path + suffix)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    src, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for name in SHELL:
        shutil.copyfile(os.path.join(src, name), os.path.join(out, name))
    sizes = {}
    for rel in FIRST_FRAME:
        if not os.path.exists(os.path.join(out, rel)):
            sys.exit("make-site.py: %s is missing in %s" % (rel, out))
        sizes[rel] = os.path.getsize(os.path.join(out, rel))
    with open(os.path.join(out, "shell.js")) as f:
        shell = f.read()
    with open(os.path.join(out, "shell.js"), "w") as f:
        f.write(shell.replace("@SIZES@", json.dumps(sizes)))
    files = []
    for top in ["index.html", "shell.js", "manifest.webmanifest", "tessera.js", "tessera.wasm", "tessera.data"]:
        if not os.path.exists(os.path.join(out, top)):
            sys.exit("make-site.py: %s is missing in %s" % (top, out))
        files.append(top)
    for sub, kind in [("fonts", ".woff2"), ("icons", ".png"), ("music", ".ogg")]:
        d = os.path.join(out, sub)
        if os.path.isdir(d):
            for name in sorted(os.listdir(d)):
                rel = sub + "/" + name
                if name.endswith(kind) and rel not in LAZY:
                    files.append(rel)
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode())
        with open(os.path.join(out, rel), "rb") as f:
            digest.update(f.read())
    with open(os.path.join(src, "sw.js")) as f:
        sw = f.read()
    sw = sw.replace("@VERSION@", digest.hexdigest()[:16])
    sw = sw.replace("@FILES@", json.dumps(files, indent=2))
    with open(os.path.join(out, "sw.js"), "w") as f:
        f.write(sw)
    for rel in files + ["sw.js"] + sorted(LAZY):
        if not rel.endswith(STORED) and os.path.exists(os.path.join(out, rel)):
            precompress(out, rel)


if __name__ == "__main__":
    main()
