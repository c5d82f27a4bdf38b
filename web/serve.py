#!/usr/bin/env python3
"""Serves the browser build: serve.py SITE_DIR HOST PORT.

The game runs threads, which browsers give only to a cross-origin isolated page, so every
answer carries the two headers that isolate it; .wasm goes out as application/wasm.
"""
import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if "-q" not in sys.argv:
            super().log_message(format, *args)


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: serve.py SITE_DIR HOST PORT [-q]")
    site, host, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    handler = functools.partial(SiteHandler, directory=site)
    with http.server.ThreadingHTTPServer((host, port), handler) as server:
        print(f"PaletteNest in the browser: http://{host}:{port}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
