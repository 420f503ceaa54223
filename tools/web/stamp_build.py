#!/usr/bin/env python3
"""Writes the offline cache's service worker for one build of the page.

The build's digest is the SHA-256 of every file the page loads, so any change to any of them
makes a new service worker, which replaces the cached build on the next visit. The picture
atlases under DIST_DIR/atlas (fetched by the game when a screen first needs one) count too; the
worker keeps each as it passes and fetches the rest in the background once it runs, so that the
page plays offline with every picture after one visit.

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
    atlases = sorted(f"atlas/{p.name}" for p in (dist / "atlas").glob("*") if p.is_file())
    digest = hashlib.sha256()
    for name in files + atlases:
        digest.update(name.encode() + b"\0" + (dist / name).read_bytes())
    text = template.read_text(encoding="utf-8")
    text = (text.replace("@BUILD@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(["./"] + files))
            .replace("@ATLASES@", json.dumps(atlases)))
    out = dist / "sw.js"
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
