#!/usr/bin/env python3
"""Cuts the browser build's fonts down to the glyphs the game can show.

The Chinese face is the Simplified Chinese one of Noto Sans CJK, picked from the collection by
its family name (the first face of the collection is the Japanese one). The glyph list is the
build's scan of every string literal under src/ (app/generated/game_glyphs.h) plus printable
ASCII and the ellipsis, the same set the font atlas holds. U+FFFD, which the CJK face lacks, is
cut from DejaVu Sans into a second small font.

usage: font_subset.py GLYPH_HEADER NOTO_TTC DEJAVU_TTF OUT_DIR
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

FAMILY = "Noto Sans CJK SC"


def code_points(header: pathlib.Path) -> set[int]:
    points = {int(h, 16) for h in re.findall(r"0x([0-9a-fA-F]+)", header.read_text(encoding="utf-8"))}
    points |= set(range(0x20, 0x7F))
    points.add(0x2026)
    points.discard(0)
    return points


def face_named(collection: TTCollection, family: str):
    for font in collection.fonts:
        if font["name"].getDebugName(1) == family:
            return font
    raise SystemExit(f"font_subset: no face named {family!r} in the collection")


def cut(font, points: set[int], out: pathlib.Path) -> None:
    options = subset.Options()
    options.layout_features = []   # Dear ImGui draws glyph by glyph: no shaping tables
    options.hinting = False
    options.name_IDs = ["*"]        # keep the names and the licence notice
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(points))
    subsetter.subset(font)
    font.save(str(out))


def main() -> int:
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    header, ttc, dejavu, out_dir = map(pathlib.Path, sys.argv[1:])
    out_dir.mkdir(parents=True, exist_ok=True)
    cut(face_named(TTCollection(str(ttc)), FAMILY), code_points(header), out_dir / "tomequest-sc.otf")
    from fontTools.ttLib import TTFont
    cut(TTFont(str(dejavu)), {0xFFFD}, out_dir / "tomequest-replacement.ttf")
    return 0


if __name__ == "__main__":
    sys.exit(main())
