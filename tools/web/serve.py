#!/usr/bin/env python3
"""Serves the browser build: Python's own static file server with the right types and headers.

It sends application/wasm for .wasm (so the browser compiles while downloading) and asks
browsers to check every file again (no-cache), so a new build is seen at once; the offline
cache is the service worker's business. Only loopback unless told otherwise.

usage: serve.py DIST_DIR [--bind 127.0.0.1] [--port 8080] [--mount /PREFIX=DIR ...]
"""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }
    mounts: dict[str, str] = {}

    def translate_path(self, path):
        for prefix, directory in self.mounts.items():
            if path == prefix or path.startswith(prefix + "/"):
                rest = path[len(prefix):].split("?", 1)[0].split("#", 1)[0]
                # The same normalisation as the base class: no way out of the directory.
                return super().translate_path(rest).replace(self.directory, directory, 1)
        return super().translate_path(path)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("TOMEQUEST_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def main() -> int:
    parser = argparse.ArgumentParser(description="serves the browser build")
    parser.add_argument("dist")
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--mount", action="append", default=[], help="/PREFIX=DIR: serve DIR under /PREFIX")
    args = parser.parse_args()
    dist = os.path.abspath(args.dist)
    for mount in args.mount:
        prefix, _, directory = mount.partition("=")
        Handler.mounts[prefix.rstrip("/")] = os.path.abspath(directory)
    server = http.server.ThreadingHTTPServer((args.bind, args.port), functools.partial(Handler, directory=dist))
    print(f"serving {dist} on http://{args.bind}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
