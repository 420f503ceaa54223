#!/usr/bin/env python3
"""Writes the offline cache's service worker for one build of the page.

The build's digest is the SHA-256 of every file the page loads, so any change to any of them
makes a new service worker, which replaces the cached build on the next visit.

usage: stamp_build.py SW_TEMPLATE DIST_DIR FILE...
"""
import hashlib
import json
import pathlib
import sys


def main() -> int:
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    template, dist = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = sys.argv[3:]
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (dist / name).read_bytes())
    text = template.read_text(encoding="utf-8")
    text = text.replace("@BUILD@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(["./"] + files))
    out = dist / "sw.js"
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
