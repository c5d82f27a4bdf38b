#!/usr/bin/env python3
"""Serves the browser build: serve.py SITE_DIR HOST PORT [--quiet] [--live FILE].

The game runs threads, which browsers give only to a cross-origin isolated page, so every
answer carries the two headers that isolate it; .wasm goes out as application/wasm.
--live serves FILE as live.json, the remote config (the browser tests use their own values).
"""
import argparse
import functools
import http.server
import pathlib


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream"}

    def __init__(self, *args, live=None, quiet=False, **kwargs):
        self.live = live
        self.quiet = quiet
        super().__init__(*args, **kwargs)

    def translate_path(self, path):
        if self.live and path.split("?", 1)[0] == "/live.json":
            return str(self.live)
        return super().translate_path(path)

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serves the PaletteNest browser build.")
    parser.add_argument("site")
    parser.add_argument("host")
    parser.add_argument("port", type=int)
    parser.add_argument("--quiet", action="store_true")
    parser.add_argument("--live", type=pathlib.Path)
    args = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=args.site, live=args.live, quiet=args.quiet)
    with http.server.ThreadingHTTPServer((args.host, args.port), handler) as server:
        print(f"PaletteNest in the browser: http://{args.host}:{args.port}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
