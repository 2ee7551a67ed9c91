#!/usr/bin/env python3
"""Writes the site's own files beside the built game.

    make-site.py WEB_DIR OUT_DIR

Copies the page shell and the manifest from WEB_DIR, and writes the service worker with the
list of every file to keep for offline play and a version made from their contents, so a
new build replaces what browsers have cached. The CJK font is left out of the list: it is
fetched (and then kept) only when a player chooses a CJK language.
"""
import hashlib
import json
import os
import shutil
import sys

SHELL = ["index.html", "shell.js", "manifest.webmanifest"]
LAZY = {"fonts/wqy-microhei.ttc"}


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    src, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for name in SHELL:
        shutil.copyfile(os.path.join(src, name), os.path.join(out, name))
    files = []
    for top in ["index.html", "shell.js", "manifest.webmanifest", "tessera.js", "tessera.wasm", "tessera.data"]:
        if not os.path.exists(os.path.join(out, top)):
            sys.exit("make-site.py: %s is missing in %s" % (top, out))
        files.append(top)
    for sub in ["fonts", "icons"]:
        d = os.path.join(out, sub)
        if os.path.isdir(d):
            for name in sorted(os.listdir(d)):
                rel = sub + "/" + name
                if rel not in LAZY:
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


if __name__ == "__main__":
    main()
