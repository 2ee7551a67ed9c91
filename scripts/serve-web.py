#!/usr/bin/env python3
"""Serves the browser build on this machine, as a web server for it should:

    serve-web.py SITE_DIR [--port N] [--bind ADDR]

- a file with a precompressed copy beside it (NAME.br, NAME.gz, written by the build) is sent
  as that copy when the browser accepts its encoding (Content-Encoding, Vary: Accept-Encoding);
- every response says Cache-Control: no-cache: the browser keeps what it fetched and asks
  again with If-Modified-Since, so an unchanged file costs a 304 and a new build arrives at
  once (the service worker keeps the copies for offline play);
- .wasm goes as application/wasm (streaming compilation), .webmanifest as its own type.
"""
import argparse
import email.utils
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **{
        ".wasm": "application/wasm", ".webmanifest": "application/manifest+json", ".js": "text/javascript",
        ".data": "application/octet-stream", ".woff2": "font/woff2", ".ogg": "audio/ogg", ".wav": "audio/wav",
        ".txt": "text/plain; charset=utf-8", ".html": "text/html; charset=utf-8",
    })

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or path.endswith((".br", ".gz")):
            self.send_error(404, "File not found")
            return None
        accepted = self.headers.get("Accept-Encoding", "")
        enc, body = None, path
        for e, suffix in (("br", ".br"), ("gzip", ".gz")):
            if e in accepted and os.path.isfile(path + suffix):
                enc, body = e, path + suffix
                break
        mtime = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if email.utils.parsedate_to_datetime(since).timestamp() >= mtime:
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        f = open(body, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Last-Modified", email.utils.formatdate(mtime, usegmt=True))
        if enc:
            self.send_header("Content-Encoding", enc)
        self.end_headers()
        return f

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()


def main():
    ap = argparse.ArgumentParser(description="Serve the browser build.")
    ap.add_argument("site")
    ap.add_argument("--port", type=int, default=8000)
    ap.add_argument("--bind", default="127.0.0.1")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.site, "index.html")):
        sys.exit("serve-web: no site in %s (make web first)" % a.site)
    handler = functools.partial(Handler, directory=a.site)
    with http.server.ThreadingHTTPServer((a.bind, a.port), handler) as httpd:
        print("Tessera is at http://%s:%d/ (Ctrl-C stops)" % (a.bind, a.port), flush=True)
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
