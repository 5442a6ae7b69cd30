#!/usr/bin/env python3
"""Serves the browser build on this machine (127.0.0.1 only) with the headers it needs.

The game runs threads, which browsers give a page only when it is cross-origin isolated: the page
and everything it loads come with Cross-Origin-Opener-Policy: same-origin and
Cross-Origin-Embedder-Policy: require-corp, over https or from localhost. `/` is the game's page.

Usage: serve.py [--dir build-web] [--port 8080]   (port 0: any free port; the
chosen address is printed as "Serving http://127.0.0.1:PORT/")
"""
import argparse
import functools
import http.server
import os
import sys


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".json": "application/json",
    }

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        # A rebuilt page must never mix with a cached older part of itself.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        if self.path == "/" or self.path.startswith("/?"):
            self.path = "/sketchfill.html" + self.path[1:]
        return super().send_head()

    def log_message(self, format, *args):
        if os.environ.get("SKETCHFILL_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default="build-web")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "sketchfill.html")):
        sys.exit(f"serve-web: no {args.dir}/sketchfill.html; run `make web` first")
    handler = functools.partial(IsolatedHandler, directory=args.dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"Serving http://127.0.0.1:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
